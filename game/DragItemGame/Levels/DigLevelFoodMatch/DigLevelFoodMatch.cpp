/*
 * Matches seven foods to seven places. PrepareSequence builds the same small step for each food
 * with one helper and puts them in a parallel group, so they can be placed in any order. The
 * exception is a nested sequence that awaits the fish only after the ketchup. One second after the
 * whole group is done, the level completes.
 */
#include "game/DragItemGame/Levels/DigLevelFoodMatch/DigLevelFoodMatch.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"

namespace game {

void DigLevelFoodMatch::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemSalami", itemSalami);
    f("itemCheese", itemCheese);
    f("itemBroccoli", itemBroccoli);
    f("itemPepper", itemPepper);
    f("itemKetchup", itemKetchup);
    f("itemFish", itemFish);
    f("itemLemon", itemLemon);
    f("targetSalami", targetSalami);
    f("targetCheese", targetCheese);
    f("targetBroccoli", targetBroccoli);
    f("targetPepper", targetPepper);
    f("targetKetchup", targetKetchup);
    f("targetFish", targetFish);
    f("targetLemon", targetLemon);
    f("sfxItemPlaced0", sfxItemPlaced0);
    f("sfxItemPlaced1", sfxItemPlaced1);
    f("sfxItemPlaced2", sfxItemPlaced2);
    f("sfxItemPlaced3", sfxItemPlaced3);
}

std::shared_ptr<SequenceAction> DigLevelFoodMatch::PrepareSequence() {
    // Takes the sound as a raw pointer, read from its reference while the sequence is being built.
    // The clip references must therefore be set before PrepareSequence runs, and a later change to
    // them has no effect on these steps.
    auto food = [this](DraggableItem* item, DragTarget* target, audio::AudioClip* sound, int track,
                       const char* animation) {
        // Item and target are passed on at once, while the sound, track and animation name are
        // copied into the callback for when the food lands.
        return AwaitThen(item, target, [this, sound, track, animation] {
            Play(sound);
            SetTrack(track, animation);
        });
    };
    // The nested sequence counts as one branch of the group. Placing lemon, ketchup, cheese and
    // then fish works, but the fish step does not begin until the ketchup step is done, whatever
    // else has been placed.
    return SequenceAction::Of(
        ParallelAction::Of(
            food(itemSalami.Get(), targetSalami.Get(), sfxItemPlaced1.Get(), TRACK_SALAMI, "Salami"),
            food(itemCheese.Get(), targetCheese.Get(), sfxItemPlaced3.Get(), TRACK_CHEESE, "Cheese"),
            food(itemBroccoli.Get(), targetBroccoli.Get(), sfxItemPlaced2.Get(), TRACK_BROCCOLI, "Broccoli"),
            food(itemPepper.Get(), targetPepper.Get(), sfxItemPlaced1.Get(), TRACK_PEPPER, "Pepper"),
            SequenceAction::Of(
                food(itemKetchup.Get(), targetKetchup.Get(), sfxItemPlaced3.Get(), TRACK_KETCHUP, "Ketchup"),
                food(itemFish.Get(), targetFish.Get(), sfxItemPlaced0.Get(), TRACK_FISH, "Fish")),
            food(itemLemon.Get(), targetLemon.Get(), sfxItemPlaced0.Get(), TRACK_LEMON, "Lemon")),
        Wait(1.0f), CompleteLevel());
}

}  // namespace game
