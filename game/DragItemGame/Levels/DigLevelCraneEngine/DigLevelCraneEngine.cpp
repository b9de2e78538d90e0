/*
 * Takes a crane engine apart and fits it again in a mostly linear action sequence. PrepareLevel
 * locks the small box and the lock, and the sequence frees each one after the piece before it is
 * discarded. The new parts are brought in by Show steps along the way, the handle last. Only the
 * two wheels can be fitted in either order; the belt follows both, and the handle starts the
 * engine.
 */
#include "game/DragItemGame/Levels/DigLevelCraneEngine/DigLevelCraneEngine.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"

namespace game {

void DigLevelCraneEngine::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemBoxBig", itemBoxBig);
    f("itemBoxSmall", itemBoxSmall);
    f("itemLock", itemLock);
    f("itemWheelSmall", itemWheelSmall);
    f("itemWheelBig", itemWheelBig);
    f("itemBelt", itemBelt);
    f("itemHandle", itemHandle);
    f("targetWheelSmall", targetWheelSmall);
    f("targetWheelBig", targetWheelBig);
    f("targetBelt0", targetBelt0);
    f("targetBelt1", targetBelt1);
    f("targetHandle", targetHandle);
    f("sfxBox0", sfxBox0);
    f("sfxBox1", sfxBox1);
    f("sfxMetalMove", sfxMetalMove);
    f("sfxWrench0", sfxWrench0);
    f("sfxWrench1", sfxWrench1);
    f("sfxPunch", sfxPunch);
    f("sfxSwitch", sfxSwitch);
    f("sfxMotorStart", sfxMotorStart);
}

void DigLevelCraneEngine::PrepareLevel() {
    // Undone by the MakeInteractive steps in PrepareSequence. An item disabled here without such a
    // step could never be discarded, and the sequence would stop at it.
    itemBoxSmall->SetInteractive(false);
    itemLock->SetInteractive(false);
}

std::shared_ptr<SequenceAction> DigLevelCraneEngine::PrepareSequence() {
    // The order of steps is the puzzle itself. The wheels and the belt are shown once the small
    // box is gone, but their placements are awaited only after the lock is discarded and the
    // handle is shown.
    return SequenceAction::Of(
        AwaitDiscardThen(itemBoxBig.Get(), [this] { Play(sfxBox0.Get()); }),
        MakeInteractive(itemBoxSmall.Get()),
        AwaitDiscardThen(itemBoxSmall.Get(), [this] { Play(sfxBox1.Get()); }), Show(itemWheelSmall.Get()),
        Show(itemWheelBig.Get()), Show(itemBelt.Get()), MakeInteractive(itemLock.Get()),
        AwaitDiscardThen(itemLock.Get(),
                         [this] {
                             Play(sfxMetalMove.Get());
                             // The lid and the running engine share TRACK_ENGINE, so this
                             // animation lasts until the handle's replaces it.
                             SetTrack(TRACK_ENGINE, "LidRemoved");
                         }),
        Wait(0.4f), Show(itemHandle.Get()),
        ParallelAction::Of(AwaitThen(itemWheelSmall.Get(), targetWheelSmall.Get(),
                                     [this] {
                                         // The wheels are awaited in parallel and may animate
                                         // together, hence a track for each.
                                         Play(sfxWrench0.Get());
                                         SetTrack(TRACK_WHEEL_SMALL, "WheelSmall-Appear");
                                     }),
                           AwaitThen(itemWheelBig.Get(), targetWheelBig.Get(),
                                     [this] {
                                         Play(sfxWrench1.Get());
                                         SetTrack(TRACK_WHEEL_BIG, "WheelBig-Appear");
                                     })),
        SequenceAction::Of(AwaitAny(itemBelt.Get(), {targetBelt0.Get(), targetBelt1.Get()}), Run([this] {
                               Play(sfxPunch.Get());
                               SetTrack(TRACK_BELT, "Belt-Appear");
                           })),
        AwaitThen(itemHandle.Get(), targetHandle.Get(),
                  [this] {
                      // The sounds are set against the handle's turn: the switch at 0.24 seconds
                      // and the motor at 0.36, close to the 0.3 delay given to the queued engine
                      // animation.
                      PlayAt(0.24f, sfxSwitch.Get());
                      PlayAt(0.36f, sfxMotorStart.Get());
                      SetTrack(TRACK_ENGINE, "Handle-Run");
                      // Queued rather than set, because setting it on the same track would cut off
                      // Handle-Run, started just above.
                      QueueTrack(TRACK_ENGINE, "Engine-Run", true, 0.3f);
                  }),
        Wait(1.8f), CompleteLevel());
}

}  // namespace game
