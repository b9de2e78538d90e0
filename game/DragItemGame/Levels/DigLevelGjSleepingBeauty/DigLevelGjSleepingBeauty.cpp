/*
 * Runs a short makeover in which one drop has to come first and two more may follow in either
 * order. PrepareLevel starts the idle head animation, and each drop in the sequence then plays a
 * sound and moves one track on. The closing animation and sound start only after both parallel
 * drops are done.
 */
#include "game/DragItemGame/Levels/DigLevelGjSleepingBeauty/DigLevelGjSleepingBeauty.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"

namespace game {

void DigLevelGjSleepingBeauty::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemBrush", itemBrush);
    f("itemEyeBrush", itemEyeBrush);
    f("itemLipstick", itemLipstick);
    f("targetHair", targetHair);
    f("targetEyes", targetEyes);
    f("targetMouth", targetMouth);
    f("sfxPoof", sfxPoof);
    f("sfxYay", sfxYay);
}

void DigLevelGjSleepingBeauty::PrepareLevel() {
    SetTrack(TRACK_HEAD_BASE, "HeadIdle", true);
}

std::shared_ptr<SequenceAction> DigLevelGjSleepingBeauty::PrepareSequence() {
    return SequenceAction::Of(AwaitThen(itemBrush.Get(), targetHair.Get(),
                                        [this] {
                                            Play(sfxPoof.Get());
                                            // Takes over the track that PrepareLevel gave to the
                                            // idle animation. Eyes and mouth have tracks of their
                                            // own, so their order does not matter and neither
                                            // replaces this one.
                                            SetTrack(TRACK_HEAD_BASE, "HeadIntro");
                                        }),
                              ParallelAction::Of(AwaitThen(itemEyeBrush.Get(), targetEyes.Get(),
                                                           [this] {
                                                               Play(sfxPoof.Get());
                                                               SetTrack(TRACK_EYES, "Eyes");
                                                           }),
                                                 AwaitThen(itemLipstick.Get(), targetMouth.Get(),
                                                           [this] {
                                                               Play(sfxPoof.Get());
                                                               SetTrack(TRACK_MOUTH, "Mouth");
                                                           })),
                              Run([this] {
                                  // The animation and sfxYay share the 0.5 delay so that they
                                  // coincide. The 2.5 wait then leaves 2.0 seconds before
                                  // CompleteLevel.
                                  QueueTrack(TRACK_HEAD, "Final", true, 0.5f);
                                  PlayAt(0.5f, sfxYay.Get());
                              }),
                              Wait(2.5f), CompleteLevel());
}

}  // namespace game
