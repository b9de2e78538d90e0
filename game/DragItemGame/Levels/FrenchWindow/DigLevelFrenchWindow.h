#pragma once
// A facade's windows: clear the pots, open the right window and close the left with one hand,
// feed the dog that looks out, trim the bush and close the right window with the other hand.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelFrenchWindow : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelFrenchWindow";
    static constexpr int TRACK_WINDOW_RIGHT = 0;
    static constexpr int TRACK_WINDOW_LEFT = 1;
    static constexpr int TRACK_POODLE = 2;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> itemPotFlowers, itemPotGreen, itemBone, itemScissors, itemHandWindow0,
        itemHandWindow1;
    engine::Ref<DragTarget> targetBush, targetWindowRightLeft, targetWindowRightRight, targetWindowLeft,
        targetDog;
    engine::Ref<audio::AudioClip> sfxPop, sfxCut, sfxDoorKnock0, sfxDoorKnock1, sfxDoorOpen, sfxWhip,
        sfxDogBark;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
