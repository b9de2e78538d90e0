#pragma once
// A rocker's hand stuck in a toilet, freed in three stages of ever stranger tools: a crab and tape,
// then an anvil, a plank and two nails, then a bee hive, a feather, a metal plate and two welds.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace game {

class DigLevelToiletRockerHand : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelToiletRockerHand";

    static constexpr int TRACK_MAIN = 0;
    static constexpr int TRACK_STAGE2_NAIL0 = 6;
    static constexpr int TRACK_STAGE2_NAIL1 = 7;
    static constexpr int TRACK_STAGE3_WELDING0 = 13;
    static constexpr int TRACK_STAGE3_WELDING1 = 14;
    // The item row closes up once the third stage's four tools are in it.
    static constexpr float STAGE3_ROW_SPACING = -6;

    engine::Ref<DraggableItem> itemCrab, itemTape, itemHammer, itemAnvil, itemWoodenPlank, itemFeather,
        itemBeeHive, itemMetalPlate, itemWelder;
    engine::Ref<DragTarget> targetHand, targetHole, targetNail0, targetNail1, targetWrist, targetWelding0,
        targetWelding1;
    engine::Ref<audio::AudioClip> sfxPop, sfxClaw, sfxScream0, sfxScream1, sfxScream2, sfxScream3, sfxWhip,
        sfxSwoosh, sfxTape0, sfxTape1, sfxClothRip, sfxHa0, sfxHa1, sfxMetalImpact0, sfxMetalImpact2,
        sfxExplosion, sfxItemPlaced2, sfxPunch0, sfxPunch1, sfxPunch2, sfxPunch4, sfxLough, sfxOh0, sfxOh1,
        sfxEggCrack, sfxBeeFly, sfxBeeBite, sfxFuse, sfxDoorKnock0, sfxDoorKnock1, sfxDoorKnock2;
    engine::Ref<ui::HorizontalLayoutGroup> horizontalLayoutGroup;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;

private:
    ActionPtr StageOne();
    ActionPtr StageTwo();
    ActionPtr StageThree();
};

}  // namespace game
