/*
 * Drives a stage's intro from first frame to duel. OnStateBegin records the stage, starts music
 * and timeline and subscribes to the phase end; that end leads to the interstitial, its answer to
 * the countdown, and the countdown to the request for the duel state. The later steps run from
 * callbacks that may arrive after the state is gone, so they hold only a weak reference to it.
 */
#include "game/Scenes/DanceGame/DanceState/StageIntroDanceState.h"

#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/DanceGame/DanceState/DanceStateFactory.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Services/Analytics/GameAnalytics.h"

namespace game {

void StageIntroDanceState::OnStateBegin(DanceStateManager& manager) {
    manager_ = &manager;
    DanceGameScene& scene = *scene_;
    DanceGameLiveData& liveData = scene.GetLiveData();
    liveData.stageIndex = stageIndex_;
    const int n = liveData.EvalStageGlobalTrackingNumber(stageIndex_);
    // Ads and analytics get the same global number, so their stage counts can be matched.
    GameAds::Instance().TrackStageStarted(n);
    GameAnalytics::TrackLevelStart(n);
    GameAds::Instance().ShowBanner();
    if (stageIndex_ == 0)
        scene.GetMusicManager().PlayIntroMusic(DanceGameMusicManager::VOLUME_REGULAR);
    else
        scene.GetMusicManager().PlayDanceMusic(DanceGameMusicManager::VOLUME_LOW);
    if (auto* director = scene.GetPlaybackDirector()) {
        director->Play();
        director->MoveTo(DancePhaseType::StageIntro, stageIndex_);
        // Subscribed after Play and MoveTo, so a phase end raised inside those calls would not
        // reach this handler.
        phaseSub_ = director->OnPhaseFinished.Subscribe([this](DancePhaseDef def) { OnPhaseFinished(def); });
    }
    if (auto* shaker = scene.GetDanceCameraShaker()) shaker->SetShakeEnabled(false);
    if (auto* ui = scene.GetDanceGameUi())
        ui->UpdateLevelProgress(stageIndex_, LevelProgressWidget::StageState::Current);
}

void StageIntroDanceState::OnPhaseFinished(DancePhaseDef def) {
    // Ends of other phases or other stages are ignored, and the flag lets a repeated end through
    // only once, so a second interstitial and countdown cannot start.
    if (isPhasePlaybackCompleted_ || def != DancePhaseDef(DancePhaseType::StageIntro, stageIndex_)) return;
    isPhasePlaybackCompleted_ = true;
    if (auto* director = scene_->GetPlaybackDirector()) director->Stop();
    std::weak_ptr<StageIntroDanceState> self = WeakSelf(this);
    // A refused interstitial answers at once: the countdown starts whatever the answer.
    GameAds::Instance().ShowInterstitial(GameAds::INT_DANCE_INTRO_END, [self](bool) {
        if (auto state = self.lock()) state->StartCountdown();
    });
}

void StageIntroDanceState::StartCountdown() {
    if (!scene_) return;
    DanceGameUi* ui = scene_->GetDanceGameUi();
    if (!ui) return;
    std::weak_ptr<StageIntroDanceState> self = WeakSelf(this);
    ui->danceDuelCountdown.Show(scene_->GetCameraController(), COUNTDOWN_SECONDS, [self] {
        auto state = self.lock();
        if (!state || !state->scene_) return;
        // The countdown does not close itself when it reaches zero; Hide also gives the game its
        // time scale back.
        if (auto* u = state->scene_->GetDanceGameUi()) u->danceDuelCountdown.Hide();
        // A state that has already been replaced must not request another transition.
        if (state->IsCurrent())
            state->RequestState(DanceStateFactory::ResolveStageDuelState(*state->scene_, state->stageIndex_));
    });
}

void StageIntroDanceState::OnStateEnd(DanceStateManager&) {
    manager_ = nullptr;
    // The subscription's callback captures a raw this, so it is dropped as soon as the state ends.
    phaseSub_.Reset();
    if (scene_)
        if (auto* ui = scene_->GetDanceGameUi()) ui->danceDuelCountdown.Hide();
}

}  // namespace game
