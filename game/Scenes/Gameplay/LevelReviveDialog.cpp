/*
 * Gathers button clicks, an ad's answer and a countdown into a single outcome: every path ends in
 * RaiseRevive or RaiseCancel, where isFinished_ lets only the first through. Show fills in the
 * labels and picks the revive button, while Start connects the buttons and starts the countdown.
 * Raising an outcome does not close the dialog; that takes a call to Hide, which also blocks later
 * outcomes. The dialog asks for a time scale of zero while enabled, so the countdown, bounce and
 * closing delay use unscaled time.
 */
#include "game/Scenes/Gameplay/LevelReviveDialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"

namespace game {

void LevelReviveDialog::Serialize(engine::Fields& f) {
    BaseGameDialog::Serialize(f);
    f("animator", animator)("btnReviveFree", btnReviveFree)("lblReviveFree", lblReviveFree);
    f("btnReviveAd", btnReviveAd)("lblReviveAd", lblReviveAd)("btnCancel", btnCancel);
    f("countdownRoot", countdownRoot)("lblCount", lblCount)("imgCircleProgress", imgCircleProgress);
    f("countDownMax", countDownMax);
}

bool LevelReviveDialog::ShouldReviveForFree(int levelIndex) {
    // Level indices start at zero here: a freeReviveMaxLevel of 3 makes indices 0, 1 and 2 free.
    return levelIndex <= GameConfigWrapper::GetConfig().freeReviveMaxLevel - 1;
}

bool LevelReviveDialog::CanRevive(int levelIndex) {
    // A free revive needs no ad, so the ad service is asked only for the later levels.
    return ShouldReviveForFree(levelIndex) || GameAds::Instance().IsRewardedAdReady();
}

// Exactly one of the two revive buttons is left active. Without a character definition both labels
// become empty.
void LevelReviveDialog::Show(NoConnectionPopup::Manager* noConnectionPopup,
                             const PlayableCharacterDef* characterDef, bool isFreeRevive) {
    noConnectionPopup_ = noConnectionPopup;
    const std::string text = characterDef ? characterDef->ui.reviveButtonText : std::string();
    if (lblReviveFree) lblReviveFree->text = text;
    if (lblReviveAd) lblReviveAd->text = text;
    if (btnReviveFree) btnReviveFree->gameObject()->SetActive(isFreeRevive);
    if (btnReviveAd) btnReviveAd->gameObject()->SetActive(!isFreeRevive);
}

void LevelReviveDialog::OnEnable() {
    // The handle is freed on disable, so enabling the dialog again obtains a new one.
    if (!timeScaleHandle_) timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    timeScaleHandle_->SetTimeScale(0.f);
}

void LevelReviveDialog::OnDisable() {
    FreeHandle();
}

void LevelReviveDialog::OnDestroy() {
    FreeHandle();
}

void LevelReviveDialog::FreeHandle() {
    if (!timeScaleHandle_) return;
    timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

void LevelReviveDialog::Start() {
    ShowNumber(static_cast<int>(std::floor(countDownMax)));
    countdownRoutine_ = StartRoutine(CountdownRoutine());
    // The click handlers hold a Ref and test it, so a click after the dialog is gone does nothing.
    engine::Ref<LevelReviveDialog> self = this;
    if (btnReviveFree)
        freeClick_ = btnReviveFree->onClick.Subscribe([self] {
            if (self) self->OnFreeReviveClick();
        });
    if (btnReviveAd)
        adClick_ = btnReviveAd->onClick.Subscribe([self] {
            if (self) self->OnAdReviveClick();
        });
    if (btnCancel)
        cancelClick_ = btnCancel->onClick.Subscribe([self] {
            if (self) self->OnCancelClick();
        });
}

engine::Routine LevelReviveDialog::CountdownRoutine() {
    float timeLeft = countDownMax;
    for (;;) {
        if (isHiding_ || timeLeft <= 0) break;
        timeLeft -= engine::Time::unscaledDeltaTime();
        // A long frame can take the time below zero; the display is then skipped here and set to 0
        // by the block below.
        if (timeLeft >= 0) {
            // Rounded up, so 4.98 shows 5 and 4.0 shows 4, and 0 appears only when the time has
            // run out.
            const int shown = static_cast<int>(std::ceil(timeLeft));
            ShowNumber(shown);
            if (imgCircleProgress)
                imgCircleProgress->fillAmount =
                    countDownMax > 0 ? std::clamp(timeLeft / countDownMax, 0.f, 1.f) : 0.f;
            // Bounces once per number instead of once per frame. The field starts at -1, so the
            // first number bounces too.
            if (shown != lastCountdownBounceAt_) {
                lastCountdownBounceAt_ = shown;
                Bounce();
            }
        }
        if (timeLeft <= 0) {
            ShowNumber(0);
            // Cleared before RaiseCancel, whose StopCountdown would otherwise stop this routine
            // from within itself.
            countdownRoutine_ = {};
            if (!isHiding_) RaiseCancel();
            co_return;
        }
        co_await engine::NextFrame{};
    }
    countdownRoutine_ = {};
}

void LevelReviveDialog::ShowNumber(int number) {
    if (lblCount) lblCount->text = std::to_string(number);
}

void LevelReviveDialog::Bounce() {
    if (!countdownRoot) return;
    countdownRoot->SetLocalScale({BOUNCE_SCALE, BOUNCE_SCALE, BOUNCE_SCALE});
    // SetUpdate(true) lets the tween run while the time scale is zero, and SetLink ends it with
    // the game object. The scale goes from 1.1 back to 1 in 0.2 s.
    tween::DOScale(countdownRoot.Get(), 1.f, BOUNCE_DURATION).SetUpdate(true).SetLink(gameObject());
}

void LevelReviveDialog::StopCountdown() {
    if (countdownRoutine_) StopRoutine(countdownRoutine_);
    // The handle is emptied as well, because IsCountingDown reads it.
    countdownRoutine_ = {};
}

void LevelReviveDialog::OnFreeReviveClick() {
    if (isHiding_) return;
    RaiseRevive();
}

void LevelReviveDialog::OnAdReviveClick() {
    if (isHiding_ || isFinished_) return;
    // The countdown ends with the first tap, even if no ad turns out to be ready, and is not
    // started again. From then on the player has to choose.
    StopCountdown();
    // One ad per dialog at a time: a second tap while it is up would start another.
    if (isWaitingForAd_) return;
    if (!GameAds::Instance().IsRewardedAdReady()) {
        // isWaitingForAd_ is still false here, so a later tap can try again.
        if (noConnectionPopup_) noConnectionPopup_->Show();
        return;
    }
    // Set before the request, so that an answer arriving inside the call still clears it
    // afterwards.
    isWaitingForAd_ = true;
    engine::Ref<LevelReviveDialog> self = this;
    // Only the first answer for this request counts; the requester drops answers after the
    // dialog is gone.
    auto answered = std::make_shared<bool>(false);
    GameAds::Instance().ShowRewardedAd(RWD_AD_ID, engine::Ref<engine::Object>(this),
                                       [self, answered](bool earned) {
                                           if (*answered) return;
                                           *answered = true;
                                           if (!self) return;
                                           self->isWaitingForAd_ = false;
                                           // The waiting flag is cleared even for a hidden dialog,
                                           // but no outcome is raised.
                                           if (self->isHiding_) return;
                                           // An ad that was not earned counts as cancel. If the
                                           // player cancelled while waiting, isFinished_ makes
                                           // either call a no-op.
                                           if (earned)
                                               self->RaiseRevive();
                                           else
                                               self->RaiseCancel();
                                       });
}

void LevelReviveDialog::OnCancelClick() {
    if (isHiding_) return;
    RaiseCancel();
}

void LevelReviveDialog::RaiseRevive() {
    if (isFinished_) return;
    // Set before the event, so a handler that triggers another outcome gets no second one;
    // RaiseCancel does the same.
    isFinished_ = true;
    StopCountdown();
    OnRevive.Invoke();
}

void LevelReviveDialog::RaiseCancel() {
    if (isFinished_) return;
    isFinished_ = true;
    StopCountdown();
    OnCancel.Invoke();
}

void LevelReviveDialog::Hide() {
    if (isHiding_) return;
    isHiding_ = true;
    StopCountdown();
    if (animator) animator->SetTrigger(ANIM_TRIG_EXIT);
    // The delayed call holds the game object by Ref and destroys it only if it still exists after
    // 0.75 s.
    engine::Ref<engine::GameObject> go = gameObject();
    CoroutineUtils::InvokeDelayedUnscaled(this, HIDE_DESTROY_DELAY, [go] {
        if (go) engine::Destroy(go.Get());
    });
}

}  // namespace game
