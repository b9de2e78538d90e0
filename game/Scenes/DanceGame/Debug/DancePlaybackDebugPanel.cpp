/*
 * Connects the panel's buttons to the scene's stage jumps and to a time scale handle of its own.
 * Awake must run before Init or the fast-forward handlers, because they use the handle it obtains.
 * Hiding the panel also ends any fast-forward in progress.
 */
#include "game/Scenes/DanceGame/Debug/DancePlaybackDebugPanel.h"

#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Utils/TweenUtils.h"
#include "platform/engine/Fields.h"
#include "platform/tween/Tweens.h"

namespace game {

void DancePlaybackDebugPanel::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("layoutRoot", layoutRoot)("btnPrevStage", btnPrevStage)("btnNextStage", btnNextStage);
}

void DancePlaybackDebugPanel::Awake() {
    // Starts from the layout's real state, so that the Hide in Init closes a layout saved as
    // visible instead of returning early.
    isShown_ = layoutRoot && layoutRoot->activeSelf();
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
}

void DancePlaybackDebugPanel::OnDestroy() {
    // The ramp writes through the handle, so it is stopped before the handle is freed.
    TweenUtils::KillSafe(tweenTimeScaleRamp_);
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
}

void DancePlaybackDebugPanel::Init(DanceGameScene& scene) {
    danceScene_ = &scene;
    engine::Ref<DanceGameScene> host = &scene;
    if (btnPrevStage)
        prevSub_ = btnPrevStage->onClick.Subscribe([host] {
            if (host) host->GoPrevStageDebug();
        });
    if (btnNextStage)
        nextSub_ = btnNextStage->onClick.Subscribe([host] {
            if (host) host->GoNextStageDebug();
        });
    Hide();
}

void DancePlaybackDebugPanel::Show() {
    if (isShown_) return;
    isShown_ = true;
    if (layoutRoot) layoutRoot->SetActive(true);
}

void DancePlaybackDebugPanel::Hide() {
    if (!isShown_) return;
    isShown_ = false;
    // Without this a running ramp would overwrite the scale of 1 set on the next line.
    TweenUtils::KillSafe(tweenTimeScaleRamp_);
    timeScaleHandle_->SetTimeScale(1);
    if (layoutRoot) layoutRoot->SetActive(false);
}

void DancePlaybackDebugPanel::TogglePanelVisibility() {
    if (isShown_)
        Hide();
    else
        Show();
}

void DancePlaybackDebugPanel::OnFastForwardButtonDown() {
    TweenUtils::KillSafe(tweenTimeScaleRamp_);
    auto handle = timeScaleHandle_;
    tweenTimeScaleRamp_ = tween::Value(1.f, FAST_FORWARD_SCALE, FAST_FORWARD_RAMP,
                                       [handle](float v) { handle->SetTimeScale(v); })
                              .SetUpdate(true)
                              .SetLink(gameObject());
}

void DancePlaybackDebugPanel::OnFastForwardButtonUp() {
    TweenUtils::KillSafe(tweenTimeScaleRamp_);
    timeScaleHandle_->SetTimeScale(1);
}

}  // namespace game
