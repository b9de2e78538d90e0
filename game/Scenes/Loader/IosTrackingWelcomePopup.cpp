/*
 * Shows a one-button note and passes its first click on to a callback. PopupManager creates the
 * popup from the prefab and gives it the listener, and Start connects the button to OnContinue.
 * The click does not close the note; that is left to whoever calls the manager's Hide.
 */
#include "game/Scenes/Loader/IosTrackingWelcomePopup.h"

#include "game/Common/AudioManager.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void IosTrackingWelcomePopup::PopupManager::Serialize(engine::Fields& f) {
    f("popupHost", popupHost)("popupPrefab", popupPrefab);
}

void IosTrackingWelcomePopup::PopupManager::Show(std::function<void()> onContinue) {
    if (IsPopupShown()) return;
    if (!popupPrefab) throw engine::ArgumentNullException("popupPrefab");
    popupInstance_ = engine::Instantiate(popupPrefab.Get(), popupHost.Get());
    popupInstance_->Show(std::move(onContinue));
}

void IosTrackingWelcomePopup::PopupManager::Hide() {
    if (!IsPopupShown()) return;
    // There is no fade here: the object is destroyed directly, and clearing the Ref below makes
    // room for a new Show.
    engine::Destroy(popupInstance_->gameObject());
    popupInstance_.Reset();
}

void IosTrackingWelcomePopup::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("btnContinue", btnContinue);
}

void IosTrackingWelcomePopup::Start() {
    if (!btnContinue) return;
    engine::Ref<IosTrackingWelcomePopup> self = this;
    continueClick_ = btnContinue->onClick.Subscribe([self] {
        if (self) self->OnContinue();
    });
}

void IosTrackingWelcomePopup::Show(std::function<void()> continueListener) {
    continueListener_ = std::move(continueListener);
}

void IosTrackingWelcomePopup::OnContinue() {
    if (wasClicked_) return;
    // Set before the listener runs, so a click raised from inside it is dropped.
    wasClicked_ = true;
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
    if (continueListener_) continueListener_();
}

}  // namespace game
