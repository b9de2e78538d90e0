/*
 * Declares the draggable items, targets, sounds and skeleton tracks of a level whose script frees
 * its items in stages. Only the lamp and the two locks have targets; the boxes, cases, speakers
 * and fridge are discarded, and the crowbar and cutter serve as tools for the locks.
 */
#pragma once
// Light a dark container and empty it piece by piece, each cleared piece freeing the next, then
// cut its two locks.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

class DigLevelDarkCargoContainer : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelDarkCargoContainer";
    // The three tracks must stay distinct: the lock animations may overlap in either order, and
    // the door plays on top of both.
    static constexpr int TRACK_LOCK_TOP = 0;
    static constexpr int TRACK_LOCK_BOT = 1;
    static constexpr int TRACK_DOOR = 2;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> itemLamp, itemBox0, itemBox1, itemCrowbar, itemCutter, itemSpeaker0,
        itemSpeaker1, itemMusicCase, itemGuitarCase, itemFridge;
    engine::Ref<DragTarget> targetLamp, targetLock0, targetLock1;
    engine::Ref<audio::AudioClip> sfxLightOn, sfxBox0, sfxBox1, sfxItemPlaced0, sfxItemPlaced1,
        sfxItemPlaced2, sfxItemPlaced3, sfxCut0, sfxCut1, sfxDoorOpen;
    engine::Ref<ui::CanvasGroup> darknessAnimator;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
