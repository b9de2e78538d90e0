#pragma once
// A present unwrapped from three sides with one hand, a mechanism assembled in three branches
// that may interleave, then a necklace revealed and taken.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelPuzzlePresent : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelPuzzlePresent";

    static constexpr int TRACK_PACKAGE_TOP = 0;
    static constexpr int TRACK_PACKAGE_LEFT = 1;
    static constexpr int TRACK_PACKAGE_RIGHT = 2;
    static constexpr int TRACK_PUZZLE_LEFT = 3;
    static constexpr int TRACK_PUZZLE_RIGHT = 4;
    static constexpr int TRACK_PUZZLE_WIGGLE = 5;
    static constexpr int TRACK_GEAR = 6;
    static constexpr int TRACK_PIPE_ARM = 7;
    static constexpr int TRACK_BATTERY_LEFT = 8;
    static constexpr int TRACK_BATTERY_RIGHT = 9;
    static constexpr int TRACK_LAMP = 10;
    static constexpr int TRACK_NECKLACE = 11;

    engine::Ref<DraggableItem> itemHand0, itemPartsBag, itemBattery0, itemBattery1, itemGear, itemPipeArm,
        itemPuzzleLeft, itemPuzzleRight, itemHand1;
    engine::Ref<DragTarget> targetBoxTop, targetBoxRight, targetBoxLeft, targetPuzzleRight, targetPuzzleLeft,
        targetGear, targetPipeArm, targetBatteryLeft, targetBatteryRight, targetNecklace;
    engine::Ref<audio::AudioClip> sfxItemPut0, sfxItemPut1, sfxTearing0, sfxTearing1, sfxTearing2,
        sfxSwitchLever, sfxItemPlaced3, sfxWrench0, sfxMetalKnock, sfxSwitch, sfxTension, sfxExplosion,
        sfxCoin, sfxSwoosh, sfxHappy;

    // The three sides opened in any order with the same hand, which goes once all are open.
    std::shared_ptr<SequenceAction> ActionPresentUnpacking(skeleton::AnimationState* animState);

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
