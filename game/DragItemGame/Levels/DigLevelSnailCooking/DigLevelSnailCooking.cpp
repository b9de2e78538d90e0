/*
 * Scripts a cooking level as one long ordered chain with two short parallel steps inside it.
 * Targets are used again and again: the pot top receives water, two ingredients and the pincers,
 * and the dish top receives the last three items, so the order of steps alone decides what each
 * accepts. Items that change role, such as the lid and the pincers, are separate draggables shown
 * when their turn comes. The pot track carries the state of the water from stage to stage.
 */
#include "game/DragItemGame/Levels/DigLevelSnailCooking/DigLevelSnailCooking.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"

namespace game {

void DigLevelSnailCooking::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemPot", itemPot);
    f("itemWater", itemWater);
    f("itemMatch", itemMatch);
    f("itemSnail", itemSnail);
    f("itemSpecies", itemSpecies);
    f("itemLidToPot", itemLidToPot);
    f("itemLidFromPot", itemLidFromPot);
    f("itemSponge", itemSponge);
    f("itemPincers", itemPincers);
    f("itemPincersSnail", itemPincersSnail);
    f("itemSalad", itemSalad);
    f("itemSalt", itemSalt);
    f("targetStovePot", targetStovePot);
    f("targetPotTop", targetPotTop);
    f("targetFlame0", targetFlame0);
    f("targetFlame1", targetFlame1);
    f("targetLidToPot", targetLidToPot);
    f("targetStain", targetStain);
    f("targetDishTop", targetDishTop);
    f("sfxMetalMove0", sfxMetalMove0);
    f("sfxMetalMove1", sfxMetalMove1);
    f("sfxWaterSplash", sfxWaterSplash);
    f("sfxMatchStrike0", sfxMatchStrike0);
    f("sfxMatchStrike1", sfxMatchStrike1);
    f("sfxWaterBoil0", sfxWaterBoil0);
    f("sfxWaterBoil1", sfxWaterBoil1);
    f("sfxWaterSplash0", sfxWaterSplash0);
    f("sfxWaterSplash1", sfxWaterSplash1);
    f("sfxSpongeClean0", sfxSpongeClean0);
    f("sfxSpongeClean1", sfxSpongeClean1);
    f("sfxCut", sfxCut);
    f("sfxMetalKnock0", sfxMetalKnock0);
    f("sfxMetalKnock1", sfxMetalKnock1);
    f("sfxSwoosh", sfxSwoosh);
    f("sfxPop", sfxPop);
    f("sfxItemPut", sfxItemPut);
    f("sfxSalt", sfxSalt);
}

std::shared_ptr<SequenceAction> DigLevelSnailCooking::PrepareSequence() {
    return SequenceAction::Of(
        AwaitThen(itemPot.Get(), targetStovePot.Get(),
                  [this] {
                      Play(sfxMetalMove1.Get());
                      SetTrack(TRACK_POT, "Pot-Appear");
                  }),
        AwaitThen(itemWater.Get(), targetPotTop.Get(),
                  [this] {
                      Play(sfxWaterSplash.Get());
                      SetTrack(TRACK_POT, "Pot-Water-Appear");
                  }),
        ParallelAction::Of(AwaitKeptThen(itemMatch.Get(), targetFlame0.Get(),
                                         [this] {
                                             // The match is awaited on both flames and has to be
                                             // kept after the first, or the second could not be
                                             // lit. It is consumed in the Run after both.
                                             Play(sfxMatchStrike1.Get());
                                             SetTrack(TRACK_FIRE_LEFT, "Fire-Left-Appear");
                                             // Set by both callbacks because either flame may be
                                             // lit first; the second call starts the same
                                             // animation again on the shared track.
                                             SetTrack(TRACK_FIRE, "Fire-Idle", true);
                                         }),
                           AwaitKeptThen(itemMatch.Get(), targetFlame1.Get(),
                                         [this] {
                                             Play(sfxMatchStrike0.Get());
                                             SetTrack(TRACK_FIRE_RIGHT, "Fire-Right-Appear");
                                             SetTrack(TRACK_FIRE, "Fire-Idle", true);
                                         })),
        Run([this] {
            // Runs only when both flames are lit, so the water cannot boil on one. The boil
            // replaces Pot-Water-Appear on the pot's track, and the ingredients are shown a second
            // later.
            ConsumeItem(itemMatch.Get());
            Play(sfxWaterBoil0.Get());
            SetTrack(TRACK_POT, "Pot-Water-Boil", true);
        }),
        Wait(1.0f), Show(itemSnail.Get()), Show(itemSpecies.Get()), Show(itemLidToPot.Get()),
        ParallelAction::Of(
            AwaitThen(itemSnail.Get(), targetPotTop.Get(),
                      [this] {
                          Play(sfxWaterSplash0.Get());
                          SetTrack(TRACK_SNAIL, "Snail-Boil", true);
                      }),
            AwaitThen(itemSpecies.Get(), targetPotTop.Get(), [this] { Play(sfxWaterSplash1.Get()); })),
        AwaitThen(itemLidToPot.Get(), targetLidToPot.Get(),
                  [this] {
                      Play(sfxMetalMove0.Get());
                      // Starts slightly after the lid sound so that the two are heard one after
                      // the other.
                      PlayAt(0.07f, sfxWaterBoil1.Get());
                      SetTrack(TRACK_LID, "Lid-Appear");
                      QueueTrack(TRACK_LID, "Lid-Boil", false, 0);
                      // The lid step also ends the cooking. Fire, water and snail are each changed
                      // on the track that started them, which is what replaces the boiling
                      // animations; a new boiling track would need its own ending here.
                      SetTrack(TRACK_FIRE_LEFT, "Fire-Left-Disappear");
                      SetTrack(TRACK_FIRE_RIGHT, "Fire-Right-Disappear");
                      SetTrack(TRACK_POT, "Pot-Water-Calm");
                      SetTrack(TRACK_SNAIL, "Snail-Stop");
                  }),
        Wait(2.6f), Show(itemPincers.Get()), Show(itemSponge.Get()), Show(itemLidFromPot.Get()),
        AwaitDiscardThen(itemLidFromPot.Get(), [this] { Play(sfxMetalMove1.Get()); }),
        AwaitThen(itemSponge.Get(), targetStain.Get(),
                  [this] {
                      PlayAt(0.05f, sfxSpongeClean0.Get());
                      PlayAt(0.5f, sfxSpongeClean1.Get());
                      // Uses the lid's track, taking over from Lid-Boil. By this step
                      // itemLidFromPot has been discarded, so the track is free for the stain.
                      SetTrack(TRACK_LID, "Lid-CleanStain");
                  }),
        SequenceAction::Of(Await(itemPincers.Get(), targetPotTop.Get()), Run([this] {
                               // A plain Await followed by Run and Wait lets the take finish
                               // before the swap. The last knock comes at 1.78, inside the 2.0
                               // wait, so the swap does not cut across it.
                               PlayAt(0.32f, sfxCut.Get());
                               PlayAt(1.47f, sfxMetalKnock0.Get());
                               PlayAt(1.78f, sfxMetalKnock1.Get());
                               SetTrack(TRACK_PINCERS, "Pincers-SnailTake");
                           }),
                           Wait(2.0f), Run([this] {
                               // The swoosh falls at 0.16, just inside the 0.2 wait that follows,
                               // so itemPincersSnail, salad and salt are shown as the swap gets
                               // under way, about 2.2 seconds after the pincers were dropped.
                               PlayAt(0.16f, sfxSwoosh.Get());
                               SetTrack(TRACK_SWAP, "Swap");
                           })),
        Wait(0.2f), Show(itemPincersSnail.Get()), Show(itemSalad.Get()), Show(itemSalt.Get()),
        AwaitThen(itemSalad.Get(), targetDishTop.Get(),
                  [this] {
                      Play(sfxPop.Get());
                      SetTrack(TRACK_SALAD, "Salad-Appear");
                  }),
        AwaitThen(itemPincersSnail.Get(), targetDishTop.Get(),
                  [this] {
                      PlayAt(0.5f, sfxItemPut.Get());
                      // Same track as Pincers-SnailTake, so the put replaces the take. The salad
                      // is awaited first, which puts it on the dish before the snail.
                      SetTrack(TRACK_PINCERS, "Pincers-SnailPut");
                  }),
        AwaitThen(itemSalt.Get(), targetDishTop.Get(),
                  [this] {
                      // The last drop of the level; its sound starts at 0.27, well within the 2.0
                      // wait before completion.
                      PlayAt(0.27f, sfxSalt.Get());
                      SetTrack(TRACK_SALT, "Salt");
                  }),
        Wait(2.0f), CompleteLevel());
}

}  // namespace game
