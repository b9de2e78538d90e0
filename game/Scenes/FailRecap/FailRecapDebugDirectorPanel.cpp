/*
 * Runs a debug panel that passes button clicks to a handler and speeds time up while a button is
 * held. Show takes a time-scale handle and Hide gives it back, so the panel affects time only
 * while shown. The fast-forward methods work on that handle through one ramp tween, which is
 * killed before the handle is freed.
 */
#include "game/Scenes/FailRecap/FailRecapDebugDirectorPanel.h"

#include "game/Utils/TweenUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void FailRecapDebugDirectorPanel::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("layoutRoot", layoutRoot)("btnRestart", btnRestart)("btnFinish", btnFinish);
}

void FailRecapDebugDirectorPanel::FastForwardButton::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("panel", panel);
}

// Takes the state from the scene, so a layout saved as active counts as shown and the Hide in Init
// really switches it off.
void FailRecapDebugDirectorPanel::Awake() {
    isShown_ = layoutRoot && layoutRoot->gameObject()->activeSelf();
}

// The handler is not owned and must outlive its use here. It is read at click time, so a later
// Init with another handler redirects the buttons, and a null one mutes them.
void FailRecapDebugDirectorPanel::Init(IDebugActionHandler* handler) {
    actionHandler_ = handler;
    engine::Ref<FailRecapDebugDirectorPanel> self = this;
    if (btnRestart)
        restartClick_ = btnRestart->onClick.Subscribe([self] {
            if (self && self->actionHandler_) self->actionHandler_->Restart();
        });
    if (btnFinish)
        finishClick_ = btnFinish->onClick.Subscribe([self] {
            if (self && self->actionHandler_) self->actionHandler_->Finish();
        });
    Hide();
}

void FailRecapDebugDirectorPanel::Show() {
    if (isShown_) return;
    isShown_ = true;
    if (layoutRoot) layoutRoot->gameObject()->SetActive(true);
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    timeScaleHandle_->SetTimeScale(1.f);
}

void FailRecapDebugDirectorPanel::Hide() {
    if (!isShown_) return;
    isShown_ = false;
    TweenUtils::KillSafe(tweenTimeScaleRamp_);
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
    if (layoutRoot) layoutRoot->gameObject()->SetActive(false);
}

// Each press restarts at 1 and climbs to FAST_FORWARD_SCALE. The ramp ignores the time scale,
// otherwise it would speed itself up.
void FailRecapDebugDirectorPanel::OnFastForwardButtonDown() {
    TweenUtils::KillSafe(tweenTimeScaleRamp_);
    if (!timeScaleHandle_) return;
    // The tween's lambdas share ownership, so the handle object stays alive for them even after
    // the panel resets its own pointer.
    std::shared_ptr<TimeScaleManager::Handle> handle = timeScaleHandle_;
    handle->SetTimeScale(1.f);
    tweenTimeScaleRamp_ =
        tween::To([handle] { return handle->TimeScale(); }, [handle](float v) { handle->SetTimeScale(v); },
                  FAST_FORWARD_SCALE, FAST_FORWARD_RAMP)
            .SetUpdate(true)
            .SetLink(gameObject());
}

void FailRecapDebugDirectorPanel::OnFastForwardButtonUp() {
    TweenUtils::KillSafe(tweenTimeScaleRamp_);
    if (timeScaleHandle_) timeScaleHandle_->SetTimeScale(1.f);
}

// Releases the handle whatever isShown_ says, so a panel destroyed while open does not leave its
// time scale behind.
void FailRecapDebugDirectorPanel::OnDestroy() {
    TweenUtils::KillSafe(tweenTimeScaleRamp_);
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

}  // namespace game
