/*
 * Leads the player through five drops in one fixed order, with no parallel steps. Three of the
 * drops go to targetMap, so it is the position in the sequence, not the target, that decides which
 * item is awaited there. State shows on separate animation tracks, and a later step replaces what
 * an earlier one left on the same track.
 */
#include "game/DragItemGame/Levels/DigLevelNyMapRoute/DigLevelNyMapRoute.h"

#include "platform/engine/Fields.h"

namespace game {

void DigLevelNyMapRoute::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemPinJay", itemPinJay);
    f("itemNavigation", itemNavigation);
    f("itemPhone", itemPhone);
    f("itemPinZumbleroo", itemPinZumbleroo);
    f("itemPencil", itemPencil);
    f("targetPinTop", targetPinTop);
    f("targetPinBot", targetPinBot);
    f("targetMap", targetMap);
    f("sfxPop", sfxPop);
    f("sfxSwoosh", sfxSwoosh);
    f("sfxShake", sfxShake);
    f("sfxConnected", sfxConnected);
    f("sfxPencil", sfxPencil);
    f("sfxCoin", sfxCoin);
}

void DigLevelNyMapRoute::PrepareLevel() {
    // Gives the top pin its starting look; the first drop replaces it on the same track, and the
    // pencil step does so once more.
    SetTrack(TRACK_PIN_TOP, "PinTop-Unknown", true);
}

std::shared_ptr<SequenceAction> DigLevelNyMapRoute::PrepareSequence() {
    return SequenceAction::Of(AwaitThen(itemPinJay.Get(), targetPinTop.Get(),
                                        [this] {
                                            Play(sfxPop.Get());
                                            SetTrack(TRACK_PIN_TOP, "PinTop-Jay");
                                        }),
                              AwaitThen(itemNavigation.Get(), targetMap.Get(),
                                        [this] {
                                            PlayAt(0.1f, sfxSwoosh.Get());
                                            SetTrack(TRACK_INDICATOR, "IndicatorPulse", true);
                                            SetTrack(TRACK_LOADING, "Loading", true);
                                            SetTrack(TRACK_HAND, "HandAppear");
                                            // Must come after the SetTrack above, since it queues
                                            // behind HandAppear; set the other way round,
                                            // HandAppear would replace the idle instead of leading
                                            // into it.
                                            QueueTrack(TRACK_HAND, "HandIdle", true, 0);
                                        }),
                              Show(itemPhone.Get()),
                              AwaitThen(itemPhone.Get(), targetMap.Get(),
                                        [this] {
                                            PlayAt(0.3f, sfxShake.Get());
                                            PlayAt(0.7f, sfxConnected.Get());
                                            SetTrack(TRACK_HAND, "HandShake");
                                            SetTrack(TRACK_INDICATOR, "IndicatorSwitch");
                                            // The pop and the bottom pin's appearance carry the
                                            // same 3.0 delay so that they coincide. Change one and
                                            // the other has to follow.
                                            PlayAt(3.0f, sfxPop.Get());
                                            QueueTrack(TRACK_PIN_BOT, "PinBot-Appear", false, 3.0f);
                                            // Queued second on this track, so it follows
                                            // PinBot-Appear, with its own 0.3 delay counted in the
                                            // queue and not from the drop.
                                            QueueTrack(TRACK_PIN_BOT, "PinBot-Unknown", true, 0.3f);
                                        }),
                              AwaitThen(itemPinZumbleroo.Get(), targetPinBot.Get(),
                                        [this] {
                                            Play(sfxPop.Get());
                                            SetTrack(TRACK_HAND, "PinBot-Zumbleroo");
                                        }),
                              AwaitThen(itemPencil.Get(), targetMap.Get(),
                                        [this] {
                                            Play(sfxPencil.Get());
                                            // The coin sounds 1.5 seconds after the drop, so the
                                            // 2.5 wait at the end leaves about one second for it
                                            // before the level completes.
                                            PlayAt(1.5f, sfxCoin.Get());
                                            SetTrack(TRACK_PATH, "PathAppear");
                                            SetTrack(TRACK_PIN_TOP, "PinTop-Pathed");
                                        }),
                              Wait(2.5f), CompleteLevel());
}

}  // namespace game
