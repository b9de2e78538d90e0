#pragma once
// A bus luggage hold: a bag goes in, its cover and packs come out, another bag goes in, packs from the
// inventory go in and both covers go back.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelGjBusLuggage : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelGjBusLuggage";

    static constexpr int TRACK_BAG_RED = 0;
    static constexpr int TRACK_BAG_YELLOW = 1;
    static constexpr int TRACK_PACK_YELLOW = 2;
    static constexpr int TRACK_PACK_RED = 3;
    static constexpr int TRACK_PACK_BLUE = 4;

    engine::Ref<DraggableItem> itemBagRed, itemBagYellow, itemCoverRed, itemCoverYellow, itemPackYellow,
        itemPackRed, itemPackBlue, itemPackYellowInventory, itemPackRedInventory, itemPackBlueInventory,
        itemCoverYellowInventory, itemCoverRedInventory;
    engine::Ref<DragTarget> targetInside;
    engine::Ref<audio::AudioClip> sfxPop, sfxCloth0, sfxCloth1, sfxCloth2, sfxClothSoft0, sfxClothSoft1,
        sfxClothSoft2, sfxChestOpen, sfxChestClose0, sfxChestClose1;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
