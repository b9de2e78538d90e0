/*
 * Shows the countdown before a duel while game time stands still. Show freezes the time scale,
 * shifts the camera and starts CountdownRoutine, which runs on unscaled time and raises
 * onCountdownFinished at zero. The popup then waits for its listener to call Hide, which restores
 * time, lets the camera return and destroys the object after a delay. The camera controller holds
 * a raw pointer to the shift processor, so the processor is unregistered before it dies.
 */
#include "game/Scenes/DanceGame/UI/DanceDuelCountdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Common/GameVibrations.h"
#include "game/Utils/CoroutineUtils.h"
#include "game/Utils/TweenUtils.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

void DanceDuelCountdown::CamShiftProcessor::SetShift(engine::Vector2 target, float duration) {
    // The new tween starts from the shift reached so far, so interrupting one halfway causes no
    // jump; the old one must stop first or both would write the same value.
    TweenUtils::KillSafe(camShiftTween_);
    camShiftTween_ = tween::To([this] { return currentCamShift_; },
                               [this](engine::Vector2 v) { currentCamShift_ = v; }, target, duration)
                         .SetEase(tween::Ease::InOutQuad)
                         .SetUpdate(true)
                         .SetLink(host_.Get());
}

void DanceDuelCountdown::CamShiftProcessor::Dispose() {
    TweenUtils::KillSafe(camShiftTween_);
}

CamTransform DanceDuelCountdown::CamShiftProcessor::ProcessCamTransform(CamTransform t, float, float) {
    // Adds the offset on top of the incoming transform and leaves its other fields as they are.
    t.x += currentCamShift_.x;
    t.y += currentCamShift_.y;
    return t;
}

void DanceDuelCountdown::Manager::Show(WorldCameraController* camController, float seconds,
                                       std::function<void()> onCountdownFinished) {
    // The accessor tells Create which event of the popup the callback belongs to. When Create
    // yields no popup, nothing is shown.
    if (DanceDuelCountdown* popup =
            Create([](DanceDuelCountdown& p) -> engine::Event<>& { return p.onCountdownFinished; },
                   std::move(onCountdownFinished)))
        popup->Show(camController, seconds);
}

void DanceDuelCountdown::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("animator", animator)("contentGroup", contentGroup)("countdownRoot", countdownRoot)("lblCount",
                                                                                          lblCount);
    f("imgCircleProgress", imgCircleProgress)("cameraShift", cameraShift);
}

void DanceDuelCountdown::Awake() {
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    camShiftProcessor_ = std::make_unique<CamShiftProcessor>(gameObject());
    // Keeps the popup from taking input until Show turns it on.
    SetContentActive(false);
}

void DanceDuelCountdown::OnDestroy() {
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    // Covers destruction without a finished Hide, such as a scene unload; after a normal Hide the
    // pointer is already null.
    if (camController_) camController_->RemoveCamTransformProcessor(camShiftProcessor_.get());
    camController_ = nullptr;
    if (camShiftProcessor_) camShiftProcessor_->Dispose();
    TweenUtils::KillSafe(bounceTween_);
}

void DanceDuelCountdown::SetContentActive(bool active) {
    if (!contentGroup) return;
    contentGroup->interactable = active;
    contentGroup->blocksRaycasts = active;
}

void DanceDuelCountdown::Show(WorldCameraController* camController, float seconds) {
    // A second Show while visible is ignored and neither restarts the count nor registers the
    // processor twice.
    if (isShown_) return;
    isShown_ = true;
    camController_ = camController;
    if (camController) camController->AddCamTransformProcessor(camShiftProcessor_.get());
    camShiftProcessor_->SetShift(cameraShift, SHIFT_DURATION);
    SetContentActive(true);
    // From here the tweens and the routine must run on unscaled time, or the countdown would
    // freeze along with the game.
    timeScaleHandle_->SetTimeScale(0);
    if (lblCount) lblCount->text = std::to_string(static_cast<int>(std::ceil(seconds)));
    countdownRoutine_ = StartRoutine(CountdownRoutine(seconds));
}

std::string DanceDuelCountdown::TextLine() const {
    return isShown_ && lblCount ? "countdown " + lblCount->PlainText() : std::string();
}

void DanceDuelCountdown::Bounce(int shownNumber) {
    // Called on each counting frame, but it acts only when the displayed number changes, which
    // gives one bounce and one haptic per number.
    if (shownNumber == lastCountdownBounceAt_) return;
    lastCountdownBounceAt_ = shownNumber;
    if (countdownRoot) {
        countdownRoot->SetLocalScale({1.1f, 1.1f, 1.1f});
        TweenUtils::KillSafe(bounceTween_);
        bounceTween_ = tween::DOScale(countdownRoot.Get(), 1.f, 0.2f).SetUpdate(true).SetLink(gameObject());
    }
    GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::MediumImpact);
}

engine::Routine DanceDuelCountdown::CountdownRoutine(float maxDuration) {
    float timeLeft = maxDuration;
    if (lblCount) lblCount->text = std::to_string(static_cast<int>(std::floor(maxDuration)));
    for (;;) {
        // Ends the loop on the frame after zero, so the finish event is raised once even if nobody
        // hides the popup.
        if (!isShown_ || timeLeft <= 0) co_return;
        timeLeft -= COUNTDOWN_SPEED * engine::Time::unscaledDeltaTime();
        if (timeLeft > 0) {
            // Rounding up keeps 3 on screen from just under 3 down to just above 2, and 1 until
            // the very end; 0 appears only on the finishing frame.
            const int shown = static_cast<int>(std::ceil(timeLeft));
            if (lblCount) lblCount->text = std::to_string(shown);
            if (imgCircleProgress)
                imgCircleProgress->fillAmount = std::clamp(timeLeft / maxDuration, 0.f, 1.f);
            Bounce(shown);
        } else {
            if (lblCount) lblCount->text = std::to_string(0);
            if (imgCircleProgress) imgCircleProgress->fillAmount = 0;
            // The listener may call Hide from inside this call, as the stage intro does.
            onCountdownFinished.Invoke();
            GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::HeavyImpact);
        }
        co_await engine::NextFrame{};
    }
}

void DanceDuelCountdown::Hide() {
    if (!isShown_) return;
    isShown_ = false;
    SetContentActive(false);
    // Restored at once, so the game moves again while the exit animation still plays.
    timeScaleHandle_->SetTimeScale(1);
    StopRoutine(countdownRoutine_);
    countdownRoutine_ = {};
    camShiftProcessor_->ResetShift(SHIFT_DURATION);
    if (animator) animator->SetTrigger(ANIM_TRIG_EXIT);
    engine::Ref<DanceDuelCountdown> self = this;
    // The processor stays registered during the delay, so the camera can glide back instead of
    // snapping when the offset vanishes.
    CoroutineUtils::InvokeDelayedUnscaled(this, DESTROY_DELAY, [self] {
        // The popup may have been destroyed by other means during the delay.
        if (!self) return;
        if (self->camController_)
            self->camController_->RemoveCamTransformProcessor(self->camShiftProcessor_.get());
        self->camController_ = nullptr;
        engine::Destroy(self->gameObject());
    });
}

}  // namespace game
