/*
 * Plays the popup's show and hide triggers, reports the first claim click through OnRewardClaimed
 * and destroys its own game object after hiding; a claim does not itself call Hide.
 */
#include "game/Scenes/ChapterMap/FailRecapChapterCompletePopup.h"

#include "game/Common/AudioManager.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

void FailRecapChapterCompletePopup::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("canvasGroup", canvasGroup)("animator", animator)("layoutRoot", layoutRoot)("btnClaim", btnClaim);
}

void FailRecapChapterCompletePopup::Awake() {
    if (btnClaim) claim_ = btnClaim->onClick.Subscribe([this] { HandleClaimClick(); });
}

void FailRecapChapterCompletePopup::Show() {
    isShown_ = true;
    if (animator) animator->SetTrigger("Show");
}

void FailRecapChapterCompletePopup::Hide() {
    // A second call would fire the trigger again and schedule another destroy.
    if (isDestroying_) return;
    isDestroying_ = true;
    isShown_ = false;
    if (canvasGroup) canvasGroup->interactable = false;
    if (animator) animator->SetTrigger("Hide");
    // Unscaled time lets the delay finish even at time scale zero.
    CoroutineUtils::InvokeDelayedUnscaled(this, ANIM_HIDE_DURATION,
                                          [this] { engine::Destroy(gameObject()); });
}

void FailRecapChapterCompletePopup::HandleClaimClick() {
    if (hasBeenClaimed_) return;
    // Set before the event, so a click arriving during its handlers is ignored.
    hasBeenClaimed_ = true;
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
    OnRewardClaimed.Invoke();
}

}  // namespace game
