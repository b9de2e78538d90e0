/*
 * Holds the serialized references of one level and the animation tracks its script uses. Serialize
 * fills the references, and PrepareScript builds the behaviour tree from them, so it has to run
 * second.
 */
#pragma once
// Refuel a motorbike: lid off, pistol in, pay, wipe the spilt oil, lid back on.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelBikeFuelUp : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelBikeFuelUp";
    // Separate tracks let the indicator, bike and lid animate at the same time without replacing
    // each other's animation.
    static constexpr int TRACK_INDICATOR = 0;
    static constexpr int TRACK_BIKE = 1;
    static constexpr int TRACK_LID = 2;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    // itemLidInitial is discarded at the start; itemLidInventory is the one put back at the end.
    engine::Ref<DraggableItem> itemMoney, itemPistol, itemWipe, itemLidInitial, itemLidInventory;
    engine::Ref<DragTarget> targetLid, targetPistol, targetOil;
    engine::Ref<audio::AudioClip> sfxCap, sfxMetalKnock0, sfxMetalKnock1, sfxMetalKnock2, sfxDoink0,
        sfxDoink1, sfxDoink2, sfxCoinPickup, sfxWipe0, sfxWipe1, sfxWipe2, sfxDrip;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
