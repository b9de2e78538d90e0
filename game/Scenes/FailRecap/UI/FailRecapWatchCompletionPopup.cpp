/*
 * Fills the card, starts its appear animation and leaves the rest to a routine that times the way
 * out, reports completion and destroys the object. The whole run takes 2.5 s, set by the constants
 * and not by the animator's state.
 */
#include "game/Scenes/FailRecap/UI/FailRecapWatchCompletionPopup.h"

#include <fmt/format.h>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Routine.h"

namespace game {

void FailRecapWatchCompletionPopup::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("animator", animator)("lblTitle", lblTitle)("imgThumbnail", imgThumbnail);
}

void FailRecapWatchCompletionPopup::Show(int levelIndex, int stageIndex, ui::Sprite* levelThumbnail,
                                         bool roasterMergeMode, std::function<void()> onComplete) {
    // The flag is never cleared, so a second call is ignored together with its onComplete.
    if (isShown_) return;
    isShown_ = true;
    // Indices count from 0: level 4, stage 1 reads "Level 5-2".
    if (lblTitle) lblTitle->text = fmt::format(TITLE_FORMAT, levelIndex + 1, stageIndex + 1);
    if (imgThumbnail) imgThumbnail->sprite = levelThumbnail;
    if (animator) {
        // The mode is set before the trigger, so it is already in place when the animation starts.
        animator->SetBool(ANIM_BOOL_ROASTER_MERGE_MODE, roasterMergeMode);
        animator->SetTrigger(ANIM_TRIG_PLAY_APPEAR);
    }
    StartRoutine(PlayRoutine(std::move(onComplete)));
}

// Real time: the recap holds the game's time scale at 0.
engine::Routine FailRecapWatchCompletionPopup::PlayRoutine(std::function<void()> onComplete) {
    co_await engine::WaitRealtime{APPEAR_DURATION};
    if (animator) animator->SetTrigger(ANIM_TRIG_PLAY_DISAPPEAR);
    co_await engine::WaitRealtime{DISAPPEAR_DURATION};
    // Called before the destruction, while the card still exists.
    if (onComplete) onComplete();
    engine::Destroy(gameObject());
}

}  // namespace game
