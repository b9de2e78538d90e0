#pragma once
// A snail cooked in a pot: the pot on the stove, water, two flames lit with one match, the snail
// and the spices, the lid, then the dish served in a strict order.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelSnailCooking : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelSnailCooking";

    static constexpr int TRACK_POT = 0;
    static constexpr int TRACK_FIRE_LEFT = 1;
    static constexpr int TRACK_FIRE_RIGHT = 2;
    static constexpr int TRACK_FIRE = 3;
    static constexpr int TRACK_LID = 4;
    // The snail and the pincers that take it share one track.
    static constexpr int TRACK_SNAIL = 5;
    static constexpr int TRACK_PINCERS = 5;
    static constexpr int TRACK_SWAP = 6;
    static constexpr int TRACK_SALAD = 7;
    static constexpr int TRACK_SALT = 8;

    engine::Ref<DraggableItem> itemPot, itemWater, itemMatch, itemSnail, itemSpecies, itemLidToPot,
        itemLidFromPot, itemSponge, itemPincers, itemPincersSnail, itemSalad, itemSalt;
    engine::Ref<DragTarget> targetStovePot, targetPotTop, targetFlame0, targetFlame1, targetLidToPot,
        targetStain, targetDishTop;
    engine::Ref<audio::AudioClip> sfxMetalMove0, sfxMetalMove1, sfxWaterSplash, sfxMatchStrike0,
        sfxMatchStrike1, sfxWaterBoil0, sfxWaterBoil1, sfxWaterSplash0, sfxWaterSplash1, sfxSpongeClean0,
        sfxSpongeClean1, sfxCut, sfxMetalKnock0, sfxMetalKnock1, sfxSwoosh, sfxPop, sfxItemPut, sfxSalt;

    void Serialize(engine::Fields& f) override;

protected:
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
