#pragma once
// The note that goes before the other mobile platform's tracking permission prompt: Continue hands
// over to that prompt (only the first click counts). This platform has no such permission, so
// nothing shows it.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {

class IosTrackingWelcomePopup : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "IosTrackingWelcomePopup";

    // Held by the loader: at most one note live.
    class PopupManager {
    public:
        engine::Ref<ui::RectTransform> popupHost;
        engine::Ref<IosTrackingWelcomePopup> popupPrefab;

        bool IsPopupShown() const { return static_cast<bool>(popupInstance_); }
        void Show(std::function<void()> onContinue);
        void Hide();
        IosTrackingWelcomePopup* PopupInstance() const { return popupInstance_.Get(); }

        void Serialize(engine::Fields& f);

    private:
        engine::Ref<IosTrackingWelcomePopup> popupInstance_;
    };

    engine::Ref<ui::Button> btnContinue;

    void Show(std::function<void()> continueListener);
    bool WasClicked() const { return wasClicked_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void OnContinue();

    bool wasClicked_ = false;
    std::function<void()> continueListener_;
    engine::Subscription continueClick_;
};

}  // namespace game
