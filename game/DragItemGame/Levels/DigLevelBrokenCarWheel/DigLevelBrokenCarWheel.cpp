/*
 * Runs a fixed three-step repair as an action sequence: the jack, the wheel, then the pump.
 * PrepareLevel starts the idle animation, and each accepted item moves the car to its next stage
 * on the same track, so a new stage takes over from the last.
 */
#include "game/DragItemGame/Levels/DigLevelBrokenCarWheel/DigLevelBrokenCarWheel.h"

#include "platform/engine/Fields.h"

namespace game {

void DigLevelBrokenCarWheel::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemJack", itemJack);
    f("itemWheel", itemWheel);
    f("itemPump", itemPump);
    f("targetJack0", targetJack0);
    f("targetJack1", targetJack1);
    f("targetWheel", targetWheel);
    f("sfxPop", sfxPop);
    f("sfxWrench", sfxWrench);
    f("sfxPump", sfxPump);
    f("sfxPunch", sfxPunch);
    f("sfxCarRides", sfxCarRides);
}

void DigLevelBrokenCarWheel::PrepareLevel() {
    SetTrack(TRACK_CAR, "Idle", true);
}

std::shared_ptr<SequenceAction> DigLevelBrokenCarWheel::PrepareSequence() {
    return SequenceAction::Of(
        SequenceAction::Of(AwaitAny(itemJack.Get(), {targetJack0.Get(), targetJack1.Get()}), Run([this] {
                               // Either jack target leads here, and the result is the same for
                               // both.
                               Play(sfxPop.Get());
                               SetTrack(TRACK_CAR, "Stage1Intro");
                           })),
        AwaitThen(itemWheel.Get(), targetWheel.Get(),
                  [this] {
                      Play(sfxWrench.Get());
                      SetTrack(TRACK_CAR, "Stage2Intro");
                  }),
        AwaitThen(itemPump.Get(), targetWheel.Get(),
                  [this] {
                      SetTrack(TRACK_CAR, "Stage3Intro");
                      Play(sfxPump.Get());
                      // The delays count from the moment the pump is placed: pumping at 0, 0.5 and
                      // 1.0 seconds, the punch at 1.83 and the ride at 2.22. The 4.3 second wait
                      // below leaves about two seconds after that last cue, so lengthen it if a
                      // cue moves later.
                      PlayAt(0.5f, sfxPump.Get());
                      PlayAt(1.0f, sfxPump.Get());
                      PlayAt(1.83f, sfxPunch.Get());
                      PlayAt(2.22f, sfxCarRides.Get());
                  }),
        Wait(4.3f), CompleteLevel());
}

}  // namespace game
