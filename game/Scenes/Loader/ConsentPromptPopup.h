#pragma once
// The game's own consent prompt: Agree goes on, Disagree quits the application, Terms opens the
// publisher's terms of service. Only the first click on Agree or Disagree counts.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace game {

class ConsentPromptPopup : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ConsentPromptPopup";
    static constexpr float FADE_DURATION = 0.25f;  // seconds of real time

    // Held by the loader: at most one prompt live.
    class PopupManager {
    public:
        engine::Ref<ui::RectTransform> popupHost;
        engine::Ref<ConsentPromptPopup> popupPrefab;

        bool IsPopupShown() const { return static_cast<bool>(popupInstance_); }
        void Show(std::function<void()> onConsentGranted);
        void Hide();
        ConsentPromptPopup* PopupInstance() const { return popupInstance_.Get(); }

        void Serialize(engine::Fields& f);

    private:
        engine::Ref<ConsentPromptPopup> popupInstance_;
    };

    engine::Ref<ui::CanvasGroup> rootCanvasGroup;
    engine::Ref<ui::Button> btnAgree;
    engine::Ref<ui::Button> btnDisagree;
    engine::Ref<ui::Button> btnTermsAndConditions;
    std::string userConsentTermsURL;
    bool use12YearConsent = true;
    engine::Ref<engine::GameObject> imgLogo12;
    engine::Ref<engine::GameObject> lblDesc12;
    engine::Ref<engine::GameObject> imgLogo16;
    engine::Ref<engine::GameObject> lblDesc16;

    void Show(bool withAnimation, std::function<void()> consentGrantedListener);
    void Hide();
    bool WasClicked() const { return wasClicked_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAgree();
    void OnDisagree();
    void OnTerms();

    bool wasClicked_ = false;
    std::function<void()> consentGrantedListener_;
    tween::Tween tweenFadeInOut_;
    engine::Subscription agreeClick_, disagreeClick_, termsClick_;
};

}  // namespace game
