/*
 * Chains five player actions: cutters, flashlight, box thrown away, then the microphone delivered
 * to the legs, with the tool steps each driving a track of their own. PrepareLevel starts the idle
 * legs, which keep moving on their track until the final step replaces them.
 */
#include "game/DragItemGame/Levels/DigLevelUnderstageMic/DigLevelUnderstageMic.h"

#include "platform/engine/Fields.h"

namespace game {

void DigLevelUnderstageMic::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemFlashlight", itemFlashlight);
    f("itemMic", itemMic);
    f("itemBox", itemBox);
    f("itemCutters", itemCutters);
    f("targetInside", targetInside);
    f("targetLegs", targetLegs);
    f("sfxCut0", sfxCut0);
    f("sfxCut1", sfxCut1);
    f("sfxCut2", sfxCut2);
    f("sfxCut3", sfxCut3);
    f("sfxPoof", sfxPoof);
    f("sfxSwitch", sfxSwitch);
    f("sfxSwoosh", sfxSwoosh);
    f("sfxPop", sfxPop);
    f("sfxYay", sfxYay);
}

void DigLevelUnderstageMic::PrepareLevel() {
    SetTrack(TRACK_LEGS0, "LegsIdle", true);
}

// Cutters and flashlight share targetInside, so only the order of the sequence tells the two steps
// apart. The box and then the microphone are shown just before they are needed.
std::shared_ptr<SequenceAction> DigLevelUnderstageMic::PrepareSequence() {
    return SequenceAction::Of(AwaitThen(itemCutters.Get(), targetInside.Get(),
                                        [this] {
                                            // Seven snips made from four clips, with the first
                                            // three reused from 1.54 on. The poof at 2.9 follows
                                            // the last snip at 2.2, and all offsets count from the
                                            // drop.
                                            PlayAt(0.22f, sfxCut0.Get());
                                            PlayAt(0.53f, sfxCut1.Get());
                                            PlayAt(0.9f, sfxCut2.Get());
                                            PlayAt(1.2f, sfxCut3.Get());
                                            PlayAt(1.54f, sfxCut0.Get());
                                            PlayAt(1.9f, sfxCut1.Get());
                                            PlayAt(2.2f, sfxCut2.Get());
                                            PlayAt(2.9f, sfxPoof.Get());
                                            SetTrack(TRACK_FENCE, "FenceRemoved");
                                        }),
                              AwaitThen(itemFlashlight.Get(), targetInside.Get(),
                                        [this] {
                                            Play(sfxSwitch.Get());
                                            SetTrack(TRACK_LIGHT, "Lighting");
                                        }),
                              Wait(0.65f), Show(itemBox.Get()),
                              AwaitDiscardThen(itemBox.Get(),
                                               [this] {
                                                   // Throwing the box away needs no target; the
                                                   // microphone is shown only after this.
                                                   Play(sfxSwoosh.Get());
                                                   SetTrack(TRACK_MIC, "BoxRemoved");
                                               }),
                              Show(itemMic.Get()),
                              SequenceAction::Of(Await(itemMic.Get(), targetLegs.Get()),
                                                 Run([this] { Play(sfxPop.Get()); }), Wait(0.5f), Run([this] {
                                                     Play(sfxYay.Get());
                                                     // TRACK_LEGS1 has the same number as TRACK_LEGS0, so
                                                     // this replaces LegsIdle instead of playing over it.
                                                     // The 0.5 wait before it separates the pop from the
                                                     // cheer.
                                                     SetTrack(TRACK_LEGS1, "LegsHappy", true);
                                                 })),
                              Wait(1.5f), CompleteLevel());
}

}  // namespace game
