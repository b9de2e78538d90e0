#pragma once
// The notice shown when a rewarded ad is asked for and none is ready: one OK button that closes
// it. Each screen that can show it holds its own Manager, which keeps at most one notice live.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class Fields;
}

namespace game {

class NoConnectionPopup : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "NoConnectionPopup";

    // Embedded in the screen that uses the popup; the screen's template sets the first two fields.
    class Manager {
    public:
        engine::Ref<NoConnectionPopup> popupPrefab;
        engine::Ref<ui::RectTransform> popupHost;

        // A destroyed popup counts as none.
        bool IsShown() const;
        // Nothing while shown (the first popup keeps its close callback).
        void Show(std::function<void()> onClose = nullptr);
        // Closes the live popup at once and then calls the close callback, once.
        void Hide();
        NoConnectionPopup* PopupInstance() const { return popupInstance_.Get(); }

        void Serialize(engine::Fields& f);

    private:
        engine::Ref<NoConnectionPopup> popupInstance_;
        std::function<void()> onClose_;
    };

    engine::Ref<ui::Button> btnOk;
    // Raised when OK is pressed.
    engine::Event<> onOkButtonClick;

    // Only the first call destroys the popup's object.
    void Hide();
    bool IsHiding() const { return isHiding_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void HandleOkClick();

    bool isHiding_ = false;
    engine::Subscription okClick_;
};

}  // namespace game
