#pragma once
// Get through an electrified fence: every fence tool zaps until the key opens the lock (the sign
// hides the key), then a wall rises that is drawn on, cut out on four sides and pulled away.
#include <vector>

#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "game/Common/UI/SpineUiEffect.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelSecurityFence : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelSecurityFence";
    static constexpr int TRACK_LOCK = 0;
    static constexpr int TRACK_WALL = 1;
    static constexpr int TRACK_CUTTER_TOP = 2;
    static constexpr int TRACK_CUTTER_BOT = 3;
    static constexpr int TRACK_CUTTER_RIGHT = 4;
    static constexpr int TRACK_CUTTER_LEFT = 5;
    static constexpr int TRACK_PLUNGER = 6;
    static constexpr int TRACK_WALL_HOLE = 7;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> itemKey, itemSign, itemWallCut, itemCutter, itemCrowbar, itemFile, itemPlunger,
        itemPencil, itemMetalCutter;
    engine::Ref<DragTarget> targetLock, targetHighVoltage, targetCanvas, targetCutterTop, targetCutterBot,
        targetCutterRight, targetCutterLeft;
    engine::Ref<audio::AudioClip> sfxPop, sfxZap, sfxKhe0, sfxItemPlaced, sfxMetalMoved, sfxAlarm,
        sfxMetalDoor0, sfxMetalDoor1, sfxMetalDoor2, sfxMetalDoor3, sfxPencil, sfxMetalCutter0,
        sfxMetalCutter1, sfxMetalCutter2, sfxMetalCutter3, sfxPunch;
    engine::Ref<SpineUiEffect> vfxElectricZap;

    bool IsDoorOpened() const { return isDoorOpened_; }
    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;

private:
    void Zap(engine::Vector3 dropPosition);

    bool isDoorOpened_ = false;
};

}  // namespace game
