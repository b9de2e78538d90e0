/*
 * Declares a level in which each of seven foods has one item, one target and one animation track
 * of the same name. Four sounds are shared among them.
 */
#pragma once
// Foods matched to their places, in any order but the fish after the ketchup.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelFoodMatch : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelFoodMatch";

    // One track per food, so every food already placed keeps its animation while others are added.
    // Two foods sharing a number would replace each other's picture.
    static constexpr int TRACK_BROCCOLI = 0;
    static constexpr int TRACK_CHEESE = 1;
    static constexpr int TRACK_FISH = 2;
    static constexpr int TRACK_KETCHUP = 3;
    static constexpr int TRACK_LEMON = 4;
    static constexpr int TRACK_PEPPER = 5;
    static constexpr int TRACK_SALAMI = 6;

    engine::Ref<DraggableItem> itemSalami, itemCheese, itemBroccoli, itemPepper, itemKetchup, itemFish,
        itemLemon;
    engine::Ref<DragTarget> targetSalami, targetCheese, targetBroccoli, targetPepper, targetKetchup,
        targetFish, targetLemon;
    engine::Ref<audio::AudioClip> sfxItemPlaced0, sfxItemPlaced1, sfxItemPlaced2, sfxItemPlaced3;

    void Serialize(engine::Fields& f) override;

protected:
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
