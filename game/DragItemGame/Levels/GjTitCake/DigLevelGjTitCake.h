#pragma once
// Two cakes behind two cupboard doors: throw away the doors and the cup junk, then cream each
// cake before its cherry and sprinkles. The toppings are never used up.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelGjTitCake : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelGjTitCake";
    static constexpr int TRACK_CREAM_RIGHT = 0;
    static constexpr int TRACK_CREAM_LEFT = 1;
    static constexpr int TRACK_CHERRY_RIGHT = 2;
    static constexpr int TRACK_CHERRY_LEFT = 3;
    static constexpr int TRACK_SPRINKLE_RIGHT = 4;
    static constexpr int TRACK_SPRINKLE_LEFT = 5;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> itemCupJunkL, itemCupJunkR, itemCherry, itemWhipperCream, itemSweetSprinkle,
        itemDoorL, itemDoorR;
    engine::Ref<DragTarget> targetTitL, targetTitR;
    engine::Ref<audio::AudioClip> sfxPop, sfxBox0, sfxBox1, sfxItemPut0, sfxItemPut1;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
