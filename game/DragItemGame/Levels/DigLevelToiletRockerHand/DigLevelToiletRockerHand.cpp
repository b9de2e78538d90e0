/*
 * Builds a three-stage drag-and-drop level as one chain of actions. PrepareLevel sets the starting
 * picture, and PrepareSequence joins the three stage builders with the level's completion. A stage
 * waits for an item on its target, then a callback schedules sounds and switches an animation. The
 * main track carries the picture from stage to stage, while nails and welds have tracks of their
 * own, so either of a pair can be placed first.
 */
#include "game/DragItemGame/Levels/DigLevelToiletRockerHand/DigLevelToiletRockerHand.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"
#include "platform/skeleton/AnimationState.h"

namespace game {

// Each string is the key its reference is stored under, so a key changed here no longer matches
// data saved with the old one. The references must be filled in before PrepareSequence runs,
// because the stage builders call Get() on them at once.
void DigLevelToiletRockerHand::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemCrab", itemCrab);
    f("itemTape", itemTape);
    f("itemHammer", itemHammer);
    f("itemAnvil", itemAnvil);
    f("itemWoodenPlank", itemWoodenPlank);
    f("itemFeather", itemFeather);
    f("itemBeeHive", itemBeeHive);
    f("itemMetalPlate", itemMetalPlate);
    f("itemWelder", itemWelder);
    f("targetHand", targetHand);
    f("targetHole", targetHole);
    f("targetNail0", targetNail0);
    f("targetNail1", targetNail1);
    f("targetWrist", targetWrist);
    f("targetWelding0", targetWelding0);
    f("targetWelding1", targetWelding1);
    f("sfxPop", sfxPop);
    f("sfxClaw", sfxClaw);
    f("sfxScream0", sfxScream0);
    f("sfxScream1", sfxScream1);
    f("sfxScream2", sfxScream2);
    f("sfxScream3", sfxScream3);
    f("sfxWhip", sfxWhip);
    f("sfxSwoosh", sfxSwoosh);
    f("sfxTape0", sfxTape0);
    f("sfxTape1", sfxTape1);
    f("sfxClothRip", sfxClothRip);
    f("sfxHa0", sfxHa0);
    f("sfxHa1", sfxHa1);
    f("sfxMetalImpact0", sfxMetalImpact0);
    f("sfxMetalImpact2", sfxMetalImpact2);
    f("sfxExplosion", sfxExplosion);
    f("sfxItemPlaced2", sfxItemPlaced2);
    f("sfxPunch0", sfxPunch0);
    f("sfxPunch1", sfxPunch1);
    f("sfxPunch2", sfxPunch2);
    f("sfxPunch4", sfxPunch4);
    f("sfxLough", sfxLough);
    f("sfxOh0", sfxOh0);
    f("sfxOh1", sfxOh1);
    f("sfxEggCrack", sfxEggCrack);
    f("sfxBeeFly", sfxBeeFly);
    f("sfxBeeBite", sfxBeeBite);
    f("sfxFuse", sfxFuse);
    f("sfxDoorKnock0", sfxDoorKnock0);
    f("sfxDoorKnock1", sfxDoorKnock1);
    f("sfxDoorKnock2", sfxDoorKnock2);
    f("horizontalLayoutGroup", horizontalLayoutGroup);
}

void DigLevelToiletRockerHand::PrepareLevel() {
    SetTrack(TRACK_MAIN, "Stage1/Idle", true);
}

// The hole takes the tape twice. The first drop uses AwaitKeptThen, which leaves the tape
// available for the second, and the second uses plain AwaitThen because no later step needs it.
// The closing wait gives Stage1/Tape1 time on screen before stage two takes over the main track.
ActionPtr DigLevelToiletRockerHand::StageOne() {
    return SequenceAction::Of(AwaitThen(itemCrab.Get(), targetHand.Get(),
                                        [this] {
                                            Play(sfxClaw.Get());
                                            PlayAt(1.05f, sfxScream0.Get());
                                            // These offsets count from the drop and follow the
                                            // crab animation: the last whip comes at 2.76, just
                                            // ahead of the swoosh at 2.8. Retiming Stage1/Crab
                                            // means retiming them too.
                                            for (float at : {2.14f, 2.35f, 2.58f, 2.76f})
                                                PlayAt(at, sfxWhip.Get());
                                            PlayAt(2.8f, sfxSwoosh.Get());
                                            SetTrack(TRACK_MAIN, "Stage1/Crab");
                                        }),
                              AwaitKeptThen(itemTape.Get(), targetHole.Get(),
                                            [this] {
                                                Play(sfxTape0.Get());
                                                SetTrack(TRACK_MAIN, "Stage1/Tape0");
                                            }),
                              AwaitThen(itemTape.Get(), targetHole.Get(),
                                        [this] {
                                            Play(sfxTape1.Get());
                                            SetTrack(TRACK_MAIN, "Stage1/Tape1");
                                        }),
                              Wait(1.5f));
}

// The three tools appear together, but the chain fixes their order: anvil, plank, then hammer. The
// nails wait in parallel, so the player may start with either. The hammer has to outlast the first
// nail, so both steps keep it and Consume removes it after the pair.
ActionPtr DigLevelToiletRockerHand::StageTwo() {
    return SequenceAction::Of(
        Run([this] {
            PlayAt(0.05f, sfxClothRip.Get());
            PlayAt(0.05f, sfxHa0.Get());
            SetTrack(TRACK_MAIN, "Stage2/Appear");
            // Queued behind Stage2/Appear, since setting it directly would cut the entrance short.
            QueueTrack(TRACK_MAIN, "Idle", true, 0);
        }),
        Show(itemHammer.Get()), Show(itemAnvil.Get()), Show(itemWoodenPlank.Get()),
        AwaitThen(itemAnvil.Get(), targetHand.Get(),
                  [this] {
                      PlayAt(0.08f, sfxMetalImpact0.Get());
                      PlayAt(0.9f, sfxExplosion.Get());
                      PlayAt(0.9f, sfxOh1.Get());
                      SetTrack(TRACK_MAIN, "Stage2/Anvil");
                  }),
        AwaitThen(itemWoodenPlank.Get(), targetHole.Get(),
                  [this] {
                      Play(sfxItemPlaced2.Get());
                      SetTrack(TRACK_MAIN, "Stage2/WoodenPlank");
                  }),
        ParallelAction::Of(AwaitKeptThen(itemHammer.Get(), targetNail0.Get(),
                                         [this] {
                                             PlayAt(1.1f, sfxPunch1.Get());
                                             SetTrack(TRACK_STAGE2_NAIL0, "Stage2/Nail0");
                                         }),
                           AwaitKeptThen(itemHammer.Get(), targetNail1.Get(),
                                         [this] {
                                             PlayAt(1.1f, sfxPunch2.Get());
                                             SetTrack(TRACK_STAGE2_NAIL1, "Stage2/Nail1");
                                         })),
        Consume(itemHammer.Get()), Wait(2.0f));
}

ActionPtr DigLevelToiletRockerHand::StageThree() {
    // Builds one welding step. The inner callback runs long after this helper has gone out of
    // scope, so it copies the track and the name pointer; the name must therefore be a string
    // literal or otherwise outlive the level. For example, the second weld plays Stage3/Welding1
    // on track 14, with the fuse sound at 0.55 and 1.4.
    auto weld = [this](DragTarget* target, int track, const char* animation) {
        return AwaitKeptThen(itemWelder.Get(), target, [this, track, animation] {
            PlayAt(0.55f, sfxFuse.Get());
            PlayAt(1.4f, sfxFuse.Get());
            SetTrack(track, animation);
        });
    };
    return SequenceAction::Of(
        Run([this] {
            Play(sfxPunch0.Get());
            PlayAt(0.07f, sfxHa1.Get());
            PlayAt(1.12f, sfxPunch4.Get());
            // The nail animations live on tracks 6 and 7, so changing the main track would leave
            // them in place over the new stage. They are cleared before Stage3/Appear starts.
            if (auto* state = AnimState()) {
                state->ClearTrack(TRACK_STAGE2_NAIL0);
                state->ClearTrack(TRACK_STAGE2_NAIL1);
            }
            SetTrack(TRACK_MAIN, "Stage3/Appear");
            QueueTrack(TRACK_MAIN, "Idle", true, 0);
            if (horizontalLayoutGroup) horizontalLayoutGroup->spacing = STAGE3_ROW_SPACING;
        }),
        Show(itemFeather.Get()), Show(itemBeeHive.Get()), Show(itemMetalPlate.Get()), Show(itemWelder.Get()),
        AwaitThen(itemBeeHive.Get(), targetHand.Get(),
                  [this] {
                      Play(sfxPop.Get());
                      SetTrack(TRACK_MAIN, "Stage3/Hive");
                      QueueTrack(TRACK_MAIN, "Stage3/Hive-Idle", false, 0);
                  }),
        // The bees' sounds run on by themselves: the plate may go in while they still sting.
        AwaitThen(itemFeather.Get(), targetWrist.Get(),
                  [this] {
                      Play(sfxSwoosh.Get());
                      PlayAt(1.65f, sfxLough.Get());
                      PlayAt(3.28f, sfxEggCrack.Get());
                      for (float at : {4.0f, 4.18f, 4.39f}) {
                          PlayAt(at, sfxPop.Get());
                          PlayAt(at, sfxBeeFly.Get());
                      }
                      PlayAt(5.14f, sfxScream2.Get());
                      // The whole schedule is handed over at the drop and runs on to 9.6, while
                      // the chain already waits for the metal plate.
                      for (float at : {5.9f, 6.15f, 6.42f, 6.97f, 7.07f, 7.25f, 7.52f, 8.06f, 8.13f, 8.2f})
                          PlayAt(at, sfxBeeBite.Get());
                      PlayAt(8.415f, sfxSwoosh.Get());
                      for (float at : {9.4f, 9.46f, 9.6f}) PlayAt(at, sfxWhip.Get());
                      SetTrack(TRACK_MAIN, "Stage3/Feather");
                  }),
        AwaitThen(itemMetalPlate.Get(), targetHole.Get(),
                  [this] {
                      Play(sfxMetalImpact2.Get());
                      SetTrack(TRACK_MAIN, "Stage3/MetalPlate");
                  }),
        ParallelAction::Of(weld(targetWelding0.Get(), TRACK_STAGE3_WELDING0, "Stage3/Welding0"),
                           weld(targetWelding1.Get(), TRACK_STAGE3_WELDING1, "Stage3/Welding1")),
        Consume(itemWelder.Get()), Wait(4.0f), Run([this] {
            // The last of these sounds starts at 2.0 and the wait after them lasts 2.9, leaving it
            // about 0.9 before the level completes. A later sound needs a longer wait.
            PlayAt(0.02f, sfxDoorKnock0.Get());
            PlayAt(0.3f, sfxDoorKnock1.Get());
            PlayAt(0.56f, sfxDoorKnock2.Get());
            PlayAt(0.85f, sfxScream1.Get());
            PlayAt(2.0f, sfxOh0.Get());
            SetTrack(TRACK_MAIN, "Stage3/FBIopenUP");
        }),
        Wait(2.9f));
}

// All three builders run here, before the player has done anything; only their callbacks run
// later. C++ does not fix the order in which these arguments are evaluated, so no builder may
// depend on another having run. The order of play comes from the argument positions.
std::shared_ptr<SequenceAction> DigLevelToiletRockerHand::PrepareSequence() {
    return SequenceAction::Of(StageOne(), StageTwo(), StageThree(), CompleteLevel());
}

}  // namespace game
