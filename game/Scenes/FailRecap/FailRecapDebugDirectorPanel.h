/*
 * Declares the panel, the interface its owner implements to receive Restart and Finish, and the
 * hold button that feeds the fast-forward. The owner calls Init once the panel is awake, which
 * leaves it hidden; Show and Hide then open and close it. Fast-forward has an effect only between
 * those two, while the panel holds a time-scale handle.
 */
#pragma once
// The developer panel of the fail recap (development builds only): finish the replay at once, or
// hold fast-forward to run it up to four times faster.
#include <memory>

#include "game/Common/TimeScaleManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"

namespace game {

class FailRecapDebugDirectorPanel : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FailRecapDebugDirectorPanel";
    static constexpr float FAST_FORWARD_SCALE = 4.f;
    // Length in seconds of the climb from 1 to FAST_FORWARD_SCALE; releasing earlier drops
    // straight back to 1.
    static constexpr float FAST_FORWARD_RAMP = 1.f;

    // Implemented by whoever runs the replay; the panel only forwards clicks and keeps a plain
    // pointer to it.
    class IDebugActionHandler {
    public:
        virtual ~IDebugActionHandler() = default;
        virtual void Restart() = 0;
        virtual void Finish() = 0;
    };

    // Forwards its pointer-down and pointer-up to the panel's fast-forward.
    class FastForwardButton : public engine::Behaviour,
                              public ui::IPointerDownHandler,
                              public ui::IPointerUpHandler {
    public:
        static constexpr const char* TYPE_NAME = "FailRecapFastForwardButton";
        engine::Ref<FailRecapDebugDirectorPanel> panel;
        void OnPointerDown(ui::PointerEventData&) override {
            if (panel) panel->OnFastForwardButtonDown();
        }
        void OnPointerUp(ui::PointerEventData&) override {
            if (panel) panel->OnFastForwardButtonUp();
        }
        void Serialize(engine::Fields& f) override;
    };

    // Only this root is switched on and off, not the panel's own object.
    engine::Ref<ui::RectTransform> layoutRoot;
    engine::Ref<ui::Button> btnRestart;
    engine::Ref<ui::Button> btnFinish;

    void Init(IDebugActionHandler* handler);
    void Show();
    void Hide();
    bool IsShown() const { return isShown_; }
    void OnFastForwardButtonDown();
    void OnFastForwardButtonUp();
    // Reads 1, normal speed, while the panel is hidden and has no handle.
    float TimeScale() const { return timeScaleHandle_ ? timeScaleHandle_->TimeScale() : 1.f; }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IDebugActionHandler* actionHandler_ = nullptr;
    // Held from Show until Hide or OnDestroy, null otherwise.
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    tween::Tween tweenTimeScaleRamp_;
    bool isShown_ = false;
    engine::Subscription restartClick_, finishClick_;
};

}  // namespace game
