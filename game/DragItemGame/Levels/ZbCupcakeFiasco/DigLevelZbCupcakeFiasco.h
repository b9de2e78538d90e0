#pragma once
// Cupcake cups stuck on both hands: hands in, the cups break, the scissors cut both sides, the
// bucket washes and the brush paints both sides.
#include <vector>

#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelZbCupcakeFiasco : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelZbCupcakeFiasco";
    static constexpr int TRACK_HAND_RIGHT = 0;
    static constexpr int TRACK_HAND_LEFT = 1;
    static constexpr int TRACK_BUCKET = 2;
    static constexpr int TRACK_BRUSH_RIGHT = 3;
    static constexpr int TRACK_BRUSH_LEFT = 4;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> itemHandR, itemHandL, itemScissors, itemBucket, itemPaintBrush;
    engine::Ref<DragTarget> targetBucket, targetHandL, targetHandR, targetScissorsL, targetScissorsR,
        targetBrushR, targetBrushL;
    engine::Ref<audio::AudioClip> sfxPop, sfxClothRip, sfxZumblerooKhe, sfxZumblerooOhh, sfxZumblerooHaha,
        sfxCloth0, sfxCloth1, sfxCut0, sfxCut1, sfxPaint0, sfxPaint1;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;

private:
    std::vector<DraggableItem*> Hands() const { return {itemHandR.Get(), itemHandL.Get()}; }
};

}  // namespace game
