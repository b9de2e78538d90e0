#pragma once
// Three piranhas on the red carpet go with one stick, the loose piranha is thrown away; then the
// rat comes, gets coloured on both sides and trimmed on both sides.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelRedCarpetPiranha : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelRedCarpetPiranha";
    static constexpr int TRACK_PIRANHA0 = 0;
    static constexpr int TRACK_PIRANHA1 = 1;
    static constexpr int TRACK_PIRANHA2 = 2;
    static constexpr int TRACK_RAT = 3;
    static constexpr int TRACK_RAT_LEFT = 4;
    static constexpr int TRACK_RAT_RIGHT = 5;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> itemPiranha, itemRat, itemStick, itemPaint, itemTrimmer;
    engine::Ref<DragTarget> targetRat, targetPiranha0, targetPiranha1, targetPiranha2, targetFurL, targetFurR;
    engine::Ref<audio::AudioClip> sfxPop, sfxTrimmer, sfxSpongeClean0, sfxSpongeClean1, sfxSwoosh;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
