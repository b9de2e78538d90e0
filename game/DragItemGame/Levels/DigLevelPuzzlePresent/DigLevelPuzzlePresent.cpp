/*
 * Scripts a level in three stages: opening a package, assembling parts, and taking the item that
 * appears. ActionPresentUnpacking builds the first stage, and PrepareSequence puts it at the head
 * of the chain, then runs three assembly branches in parallel. The last stage starts only when all
 * three branches have finished. Sounds, waits and animation tracks are tuned to each other, so a
 * changed delay in a callback usually means checking the Wait after it.
 */
#include "game/DragItemGame/Levels/DigLevelPuzzlePresent/DigLevelPuzzlePresent.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"
#include "platform/skeleton/AnimationState.h"

namespace game {

void DigLevelPuzzlePresent::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemHand0", itemHand0);
    f("itemPartsBag", itemPartsBag);
    f("itemBattery0", itemBattery0);
    f("itemBattery1", itemBattery1);
    f("itemGear", itemGear);
    f("itemPipeArm", itemPipeArm);
    f("itemPuzzleLeft", itemPuzzleLeft);
    f("itemPuzzleRight", itemPuzzleRight);
    f("itemHand1", itemHand1);
    f("targetBoxTop", targetBoxTop);
    f("targetBoxRight", targetBoxRight);
    f("targetBoxLeft", targetBoxLeft);
    f("targetPuzzleRight", targetPuzzleRight);
    f("targetPuzzleLeft", targetPuzzleLeft);
    f("targetGear", targetGear);
    f("targetPipeArm", targetPipeArm);
    f("targetBatteryLeft", targetBatteryLeft);
    f("targetBatteryRight", targetBatteryRight);
    f("targetNecklace", targetNecklace);
    f("sfxItemPut0", sfxItemPut0);
    f("sfxItemPut1", sfxItemPut1);
    f("sfxTearing0", sfxTearing0);
    f("sfxTearing1", sfxTearing1);
    f("sfxTearing2", sfxTearing2);
    f("sfxSwitchLever", sfxSwitchLever);
    f("sfxItemPlaced3", sfxItemPlaced3);
    f("sfxWrench0", sfxWrench0);
    f("sfxMetalKnock", sfxMetalKnock);
    f("sfxSwitch", sfxSwitch);
    f("sfxTension", sfxTension);
    f("sfxExplosion", sfxExplosion);
    f("sfxCoin", sfxCoin);
    f("sfxSwoosh", sfxSwoosh);
    f("sfxHappy", sfxHappy);
}

// The battery is shown together with the parts bag, before the other parts are out. Locking it
// here keeps it from being used early; the MakeInteractive step just before the assembly unlocks
// it. The ref is dereferenced directly and must be set by then.
void DigLevelPuzzlePresent::PrepareLevel() {
    itemBattery0->SetInteractive(false);
}

std::shared_ptr<SequenceAction> DigLevelPuzzlePresent::ActionPresentUnpacking(
    skeleton::AnimationState* animState) {
    // Makes the step for one side of the package. The hand is awaited as a kept item because three
    // steps share it, and the inner callback copies all its values since it runs at the drop,
    // after this helper has returned.
    auto side = [this, animState](DragTarget* target, audio::AudioClip* tearing, float tearingAt, int track,
                                  const char* animation, bool putDelayed) {
        return AwaitKeptThen(itemHand0.Get(), target,
                             [this, animState, tearing, tearingAt, track, animation, putDelayed] {
                                 if (putDelayed)
                                     PlayAt(0, sfxItemPut0.Get());
                                 else
                                     Play(sfxItemPut0.Get());
                                 PlayAt(tearingAt, tearing);
                                 // The pointer is taken when the sequence is built and held until
                                 // the drop, so it must stay valid that long. When it is null the
                                 // animation is skipped, but the sounds still play and the step
                                 // still counts as done.
                                 if (animState) animState->SetAnimation(track, animation, false);
                             });
    };
    // The hand is consumed in a Run after the parallel step, not in the callbacks, because no
    // single side knows whether it is the last one. With the sides opened as right, top, left, it
    // goes after left.
    return SequenceAction::Of(
        ParallelAction::Of(
            side(targetBoxTop.Get(), sfxTearing0.Get(), 0.9f, TRACK_PACKAGE_TOP, "Present/Top", false),
            side(targetBoxRight.Get(), sfxTearing2.Get(), 0.65f, TRACK_PACKAGE_RIGHT, "Present/Right", false),
            side(targetBoxLeft.Get(), sfxTearing1.Get(), 0.95f, TRACK_PACKAGE_LEFT, "Present/Left", true)),
        Run([this] { ConsumeItem(itemHand0.Get()); }));
}

std::shared_ptr<SequenceAction> DigLevelPuzzlePresent::PrepareSequence() {
    // The two halves may be placed in either order. The wiggle waits for both and has its own
    // track, so it does not replace the animation that placed either half.
    auto puzzleSide =
        SequenceAction::Of(ParallelAction::Of(AwaitThen(itemPuzzleRight.Get(), targetPuzzleRight.Get(),
                                                        [this] {
                                                            Play(sfxItemPlaced3.Get());
                                                            SetTrack(TRACK_PUZZLE_RIGHT, "Left/Puzzle-Right");
                                                        }),
                                              AwaitThen(itemPuzzleLeft.Get(), targetPuzzleLeft.Get(),
                                                        [this] {
                                                            Play(sfxItemPlaced3.Get());
                                                            SetTrack(TRACK_PUZZLE_LEFT, "Left/Puzzle-Left");
                                                        })),
                           Run([this] { SetTrack(TRACK_PUZZLE_WIGGLE, "Left/Wiggle", true); }));
    auto gearSide =
        SequenceAction::Of(ParallelAction::Of(AwaitThen(itemGear.Get(), targetGear.Get(),
                                                        [this] {
                                                            Play(sfxWrench0.Get());
                                                            SetTrack(TRACK_GEAR, "Right/Gear");
                                                        }),
                                              AwaitThen(itemPipeArm.Get(), targetPipeArm.Get(),
                                                        [this] {
                                                            Play(sfxMetalKnock.Get());
                                                            SetTrack(TRACK_PIPE_ARM, "Right/Pipe");
                                                        })),
                           Run([this] {
                               // Takes over the gear's own track once both gear and pipe are in,
                               // whichever came first. The idle rotation is queued behind the
                               // start, so the order of these two calls matters.
                               SetTrack(TRACK_GEAR, "Right/Rotate-Start");
                               QueueTrack(TRACK_GEAR, "Right/Rotate-Idle", true, 0);
                           }));
    // Unlike the other two branches this one is ordered: itemBattery0 goes to the left slot before
    // itemBattery1 is awaited on the right. The lamp lights only after both.
    auto batteries = SequenceAction::Of(AwaitThen(itemBattery0.Get(), targetBatteryLeft.Get(),
                                                  [this] {
                                                      Play(sfxItemPut0.Get());
                                                      SetTrack(TRACK_BATTERY_LEFT, "Top/Battery-Left");
                                                  }),
                                        AwaitThen(itemBattery1.Get(), targetBatteryRight.Get(),
                                                  [this] {
                                                      Play(sfxItemPut1.Get());
                                                      SetTrack(TRACK_BATTERY_RIGHT, "Top/Battery-Right");
                                                  }),
                                        Run([this] {
                                            SetTrack(TRACK_LAMP, "Top/Lamp");
                                            Play(sfxSwitch.Get());
                                        }));
    // The 1.3 wait outlasts the slowest tearing sound, which starts at 0.95 after its drop.
    // Discarding the parts bag is what brings out the remaining parts, itemBattery1 among them, so
    // those Show steps have to stay behind the discard. Items-Disappear borrows the right
    // battery's track, which is free until that battery is placed and its animation takes over.
    return SequenceAction::Of(
        ActionPresentUnpacking(AnimState()), Wait(1.3f), Show(itemBattery0.Get()), Show(itemPartsBag.Get()),
        Run([this] { SetTrack(TRACK_BATTERY_RIGHT, "Present/Items-Disappear"); }),
        AwaitDiscardThen(itemPartsBag.Get(), [this] { Play(sfxSwitchLever.Get()); }), Show(itemGear.Get()),
        Show(itemPipeArm.Get()), Show(itemPuzzleLeft.Get()), Show(itemPuzzleRight.Get()),
        Show(itemBattery1.Get()), MakeInteractive(itemBattery0.Get()),
        ParallelAction::Of(puzzleSide, gearSide, batteries), Run([this] {
            SetTrack(TRACK_NECKLACE, "Necklace/Appear");
            Play(sfxTension.Get());
            PlayAt(2.3f, sfxExplosion.Get());
            // The last of the reveal sounds. The 3.1 wait after this step runs just past its 3.0
            // start, so itemHand1 is not shown until the whole reveal has been set off; a longer
            // delay here needs a longer wait.
            PlayAt(3.0f, sfxCoin.Get());
        }),
        Wait(3.1f), Show(itemHand1.Get()),
        AwaitThen(itemHand1.Get(), targetNecklace.Get(),
                  [this] {
                      PlayAt(0.1f, sfxSwoosh.Get());
                      PlayAt(0.5f, sfxHappy.Get());
                      // Replaces Necklace/Appear on the same track, so the two never play side by
                      // side.
                      SetTrack(TRACK_NECKLACE, "Necklace/Taken");
                  }),
        Wait(2.0f), CompleteLevel());
}

}  // namespace game
