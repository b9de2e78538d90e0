/*
 * Builds two independent branches and runs them in parallel, finishing the level when both are
 * done. The poster branch is strictly ordered, while the eraser branch awaits one item on two
 * targets in either order. Callbacks drive sounds and animation tracks, and the tracks are split
 * so that one branch never overwrites the other's.
 */
#include "game/DragItemGame/Levels/DigLevelGjVandalizedBanner/DigLevelGjVandalizedBanner.h"

#include "game/Common/Actions/ParallelAction.h"
#include "platform/engine/Fields.h"

namespace game {

void DigLevelGjVandalizedBanner::Serialize(engine::Fields& f) {
    DragItemActionLevel::Serialize(f);
    f("itemGlue", itemGlue);
    f("itemPoster", itemPoster);
    f("itemEraser", itemEraser);
    f("targetGlue", targetGlue);
    f("targetPoster", targetPoster);
    f("targetEyes", targetEyes);
    f("targetMouth", targetMouth);
    f("sfxGlue", sfxGlue);
    f("sfxDrip0", sfxDrip0);
    f("sfxPaper", sfxPaper);
    f("sfxEraser0", sfxEraser0);
    f("sfxEraser1", sfxEraser1);
    f("sfxEraser2", sfxEraser2);
}

std::shared_ptr<SequenceAction> DigLevelGjVandalizedBanner::PrepareSequence() {
    auto poster = SequenceAction::Of(AwaitThen(itemGlue.Get(), targetGlue.Get(),
                                               [this] {
                                                   Play(sfxGlue.Get());
                                                   PlayAt(1.0f, sfxDrip0.Get());
                                                   // The same clip is scheduled twice, 0.1 seconds
                                                   // apart, to give two drips from one sound.
                                                   PlayAt(1.1f, sfxDrip0.Get());
                                                   SetTrack(TRACK_GLUE, "GlueIntro");
                                               }),
                                     AwaitThen(itemPoster.Get(), targetPoster.Get(), [this] {
                                         Play(sfxPaper.Get());
                                         SetTrack(TRACK_POSTER, "PosterIntro");
                                     }));
    // Both awaits use the one itemEraser, so they must be the kept kind: if the first drop used
    // the item up, the second target could not be served. Consume therefore stands after the
    // parallel step and removes the eraser only when both drawings are done.
    auto eraser =
        SequenceAction::Of(ParallelAction::Of(AwaitKeptThen(itemEraser.Get(), targetEyes.Get(),
                                                            [this] {
                                                                PlayAt(0.04f, sfxEraser0.Get());
                                                                PlayAt(0.48f, sfxEraser1.Get());
                                                                PlayAt(0.97f, sfxEraser2.Get());
                                                                SetTrack(TRACK_EYES, "GlassesIntro");
                                                                // Both erasing steps write to this track, so the
                                                                // later drop replaces the eraser motion of the
                                                                // earlier one.
                                                                SetTrack(TRACK_ERASER, "Eraser-Glasses");
                                                            }),
                                              AwaitKeptThen(itemEraser.Get(), targetMouth.Get(),
                                                            [this] {
                                                                Play(sfxEraser0.Get());
                                                                PlayAt(0.46f, sfxEraser1.Get());
                                                                SetTrack(TRACK_MOUTH, "MoustacheIntro");
                                                                SetTrack(TRACK_ERASER, "Eraser-Moustache");
                                                            })),
                           Consume(itemEraser.Get()));
    // The wait covers the longest erasing sounds: if the eyes are done last, the final clip starts
    // at 0.97 and 0.53 seconds remain before completion.
    return SequenceAction::Of(ParallelAction::Of(poster, eraser), Wait(1.5f), CompleteLevel());
}

}  // namespace game
