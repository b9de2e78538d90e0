/*
 * Puts up a consent prompt and reports agreement through a callback. PopupManager creates the
 * popup from its prefab and passes it the listener, Start binds the buttons, and Agree calls the
 * listener. Agreeing does not close the popup: it stays until the manager's Hide fades it out and
 * destroys it. Both fades share one tween handle.
 */
#include "game/Scenes/Loader/ConsentPromptPopup.h"

#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/tween/UiTweens.h"

namespace game {

void ConsentPromptPopup::PopupManager::Serialize(engine::Fields& f) {
    f("popupHost", popupHost)("popupPrefab", popupPrefab);
}

void ConsentPromptPopup::PopupManager::Show(std::function<void()> onConsentGranted) {
    // While a prompt is live a further call is dropped together with its callback, so the first
    // listener stays in force.
    if (IsPopupShown()) return;
    if (!popupPrefab) throw engine::ArgumentNullException("popupPrefab");
    ConsentPromptPopup* popup = engine::Instantiate(popupPrefab.Get(), popupHost.Get());
    popupInstance_ = popup;
    popup->Show(true, std::move(onConsentGranted));
}

void ConsentPromptPopup::PopupManager::Hide() {
    if (!IsPopupShown()) return;
    popupInstance_->Hide();
    // Cleared at once and not at the end of the fade, so IsPopupShown is already false while the
    // old popup spends 0.25 seconds fading out.
    popupInstance_.Reset();
}

void ConsentPromptPopup::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("rootCanvasGroup", rootCanvasGroup)("btnAgree", btnAgree)("btnDisagree", btnDisagree);
    f("btnTermsAndConditions", btnTermsAndConditions)("userConsentTermsURL", userConsentTermsURL);
    f("use12YearConsent", use12YearConsent)("imgLogo12", imgLogo12)("lblDesc12", lblDesc12);
    f("imgLogo16", imgLogo16)("lblDesc16", lblDesc16);
}

void ConsentPromptPopup::Start() {
    engine::Ref<ConsentPromptPopup> self = this;
    auto bind = [&](engine::Ref<ui::Button>& button, void (ConsentPromptPopup::*handler)()) {
        // An unassigned button gives an empty subscription, and the other buttons still work.
        if (!button) return engine::Subscription();
        return button->onClick.Subscribe([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    agreeClick_ = bind(btnAgree, &ConsentPromptPopup::OnAgree);
    disagreeClick_ = bind(btnDisagree, &ConsentPromptPopup::OnDisagree);
    termsClick_ = bind(btnTermsAndConditions, &ConsentPromptPopup::OnTerms);
    // With the flag off nothing is switched, and the four objects keep the active states set in
    // the prefab.
    if (use12YearConsent) {
        if (imgLogo12) imgLogo12->SetActive(true);
        if (lblDesc12) lblDesc12->SetActive(true);
        if (imgLogo16) imgLogo16->SetActive(false);
        if (lblDesc16) lblDesc16->SetActive(false);
    }
}

void ConsentPromptPopup::Show(bool withAnimation, std::function<void()> consentGrantedListener) {
    consentGrantedListener_ = std::move(consentGrantedListener);
    // The listener is stored before this return, so a prompt shown without a fade still reports
    // agreement.
    if (!withAnimation || !rootCanvasGroup) return;
    rootCanvasGroup->alpha = 0;
    tweenFadeInOut_ =
        tween::DOFade(rootCanvasGroup.Get(), 1, FADE_DURATION).SetUpdate(true).SetLink(gameObject());
}

void ConsentPromptPopup::Hide() {
    if (rootCanvasGroup) {
        // Input goes off before the fade starts, so the buttons take no clicks while the popup
        // disappears.
        rootCanvasGroup->interactable = false;
        rootCanvasGroup->blocksRaycasts = false;
    }
    // Hide can come during the fade-in; without this, two tweens would drive the same alpha in
    // opposite directions.
    tweenFadeInOut_.Kill();
    engine::Ref<engine::GameObject> go = gameObject();
    // Without a canvas group there is nothing to fade, so the object is destroyed right away.
    if (!rootCanvasGroup) {
        engine::Destroy(gameObject());
        return;
    }
    tweenFadeInOut_ = tween::DOFade(rootCanvasGroup.Get(), 0, FADE_DURATION)
                          .SetUpdate(true)
                          .SetLink(gameObject())
                          .OnComplete([go] {
                              if (go) engine::Destroy(go.Get());
                          });
}

void ConsentPromptPopup::OnAgree() {
    if (wasClicked_) return;
    wasClicked_ = true;
    if (consentGrantedListener_) consentGrantedListener_();
}

void ConsentPromptPopup::OnDisagree() {
    if (wasClicked_) return;
    wasClicked_ = true;
    engine::Application::Quit();
}

void ConsentPromptPopup::OnTerms() {
    // Leaves wasClicked_ alone, so the player can read the terms, more than once if need be, and
    // still answer.
    engine::Application::OpenURL(userConsentTermsURL);
}

void ConsentPromptPopup::OnDestroy() {
    tweenFadeInOut_.Kill();
}

}  // namespace game
