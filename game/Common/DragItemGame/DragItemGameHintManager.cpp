/*
 * Decides when the hint button is offered and what a press on it does. The idle timer and a
 * mistake both lead to ShowAndAccentHintButton, while a press goes to OnUserRequestHint, which
 * shows the hint directly or after a rewarded ad, ending either way in DisplayHintForNextMove. The
 * flag wasHintDisplayed_ links these paths: showing a hint sets it, progress clears it, and the
 * need for an ad is computed from it. The UI is fetched from the controller at each use, and a
 * null UI skips the visual steps.
 */
#include "game/Common/DragItemGame/DragItemGameHintManager.h"

#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "game/Common/DragItemGame/DragItemGameUi.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

DragItemGameHintManager::DragItemGameHintManager(DragItemGameController* gameController)
    : gameController_(gameController) {
    // The click is wired only here, so the controller must already have its UI when it creates
    // this manager.
    if (DragItemGameUi* ui = gameController_->UI())
        buttonClick_ = ui->HintButton().onClick.Subscribe([this] { OnUserRequestHint(); });
}

DragItemGameHintManager::~DragItemGameHintManager() = default;

DragItemGameTutorEffects* DragItemGameHintManager::Tutor() const {
    DragItemGameUi* ui = gameController_->UI();
    return ui ? ui->TutorEffects() : nullptr;
}

void DragItemGameHintManager::StartIdleOfferTimer() {
    // Dropping the previous timer keeps at most one pending and counts the delay from the latest
    // call.
    CancelIdleOfferTimer();
    routineIdleOfferTimer_ = CoroutineUtils::InvokeDelayedUnscaled(gameController_, IDLE_OFFER_DELAY, [this] {
        // The handle is cleared first, so IsIdleTimerRunning turns false once the timer has fired.
        routineIdleOfferTimer_ = {};
        DragItemGameUi* ui = gameController_->UI();
        // The state is tested when the timer fires, not when it starts, because the button, the
        // hints or isDisabled_ may have changed during the delay.
        if (!isDisabled_ && ui && !ui->HintButton().IsShown() && gameController_->HasAnyHints())
            ShowAndAccentHintButton();
    });
}

void DragItemGameHintManager::CancelIdleOfferTimer() {
    if (routineIdleOfferTimer_) CoroutineUtils::StopCoroutineSafe(gameController_, routineIdleOfferTimer_);
    routineIdleOfferTimer_ = {};
}

void DragItemGameHintManager::OnUserMakeMistake() {
    if (isDisabled_) return;
    CancelIdleOfferTimer();
    ShowAndAccentHintButton();
}

void DragItemGameHintManager::OnUserMakeProgress() {
    if (auto* tutor = Tutor()) tutor->TryHideTutor();
    if (DragItemGameUi* ui = gameController_->UI()) ui->HintButton().Hide();
    // From here the next press costs an ad again if the level requires one.
    wasHintDisplayed_ = false;
    StartIdleOfferTimer();
}

void DragItemGameHintManager::OnUserInteraction() {
    if (auto* tutor = Tutor()) tutor->TryHideTutor();
}

void DragItemGameHintManager::ShowAndAccentHintButton() {
    DragItemGameUi* ui = gameController_->UI();
    if (!ui) return;
    auto& button = ui->HintButton();
    if (button.IsShown())
        button.AnimatePulse();
    else
        button.Show();
    UpdateButtonView();
}

void DragItemGameHintManager::UpdateButtonView() {
    DragItemGameUi* ui = gameController_->UI();
    if (!ui) return;
    // The same condition as EvalRequireAdWatch, so the ad icon matches what a press will cost.
    ui->HintButton().SetAdIndicatorVisible(requireAdWatchOnLevel_ && !wasHintDisplayed_);
    ui->HintButton().SetAccentArrowsVisible(engine::PlayerPrefs::GetInt(PREF_HINT_BUTTON_FIRST_PRESS, 0) <=
                                            0);
}

bool DragItemGameHintManager::CanDisplayNextHint() const {
    return gameController_->HasAnyHints();
}

void DragItemGameHintManager::OnUserRequestHint() {
    // Taken before the event is raised, so a listener that changes the state cannot alter the
    // decision for this press.
    const bool needAd = EvalRequireAdWatch();
    // The arrows show while this stored value is 0 or less; writing 1 turns them off for later
    // puzzles too.
    engine::PlayerPrefs::SetInt(PREF_HINT_BUTTON_FIRST_PRESS, 1);
    engine::PlayerPrefs::Save();
    if (DragItemGameUi* ui = gameController_->UI()) ui->HintButton().SetAccentArrowsVisible(false);
    onUserRequestHint.Invoke();
    if (!needAd) {
        DisplayHintForNextMove();
        return;
    }
    GameAds& ads = GameAds::Instance();
    if (!ads.IsRewardedAdReady()) {
        gameController_->DisplayNoConnection();
        return;
    }
    // The answer of an ad shown for a puzzle that has gone (restarted, left) is dropped.
    engine::Ref<DragItemGameController> controller = gameController_;
    // The callback captures the controller instead of this, and reaches the manager through it
    // only after the checks have passed.
    ads.ShowRewardedAd(GameAds::RWD_DRAG_ITEM_GAME_HINT, engine::Ref<engine::Object>(gameController_),
                       [controller](bool rewarded) {
                           if (rewarded && controller && !controller->IsHiding())
                               controller->HintManager().DisplayHintForNextMove();
                       });
}

void DragItemGameHintManager::DisplayHintForNextMove() {
    CancelIdleOfferTimer();
    const auto next = gameController_->EvalNextHintPlacement();
    // With no move to show, the method leaves before the flag is set, so the press does not make
    // the following ones free.
    if (!next) return;
    if (auto* tutor = Tutor())
        tutor->ShowDragItemTutor(next->first, next->second->GetTutorTargetPosition(), next->second);
    wasHintDisplayed_ = true;
    UpdateButtonView();
}

void DragItemGameHintManager::Disable() {
    if (isDisabled_) return;
    isDisabled_ = true;
    CancelIdleOfferTimer();
}

}  // namespace game
