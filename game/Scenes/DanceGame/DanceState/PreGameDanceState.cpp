/*
 * Freezes scaled time and waits for a tap, then requests the intro of the current stage. A launch
 * that skips the tap screen takes the same path through StartDanceGame at once, unless the scene
 * has special opening actions. Ending the state gives back the time scale handle.
 */
#include "game/Scenes/DanceGame/DanceState/PreGameDanceState.h"

#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/DanceGame/DanceState/DanceStateFactory.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Utils/CoroutineUtils.h"

namespace game {

void PreGameDanceState::OnStateBegin(DanceStateManager& manager) {
    manager_ = &manager;
    DanceGameScene& scene = *scene_;
    DanceGameUi* ui = scene.GetDanceGameUi();
    GameAds::Instance().HideBanner();
    scene.GetMusicManager().StopMusic(0.5f);
    if (auto* director = scene.GetPlaybackDirector()) director->Stop();
    TapToPlayScreen* tapToPlay = ui ? ui->tapToPlayScreen.Get() : nullptr;
    if (tapToPlay) tapSub_ = tapToPlay->OnUserTap.Subscribe([this] { StartDanceGame(); });
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this, "PreGameDanceState");
    // Holds scaled time still until OnStateEnd frees the handle.
    timeScaleHandle_->SetTimeScale(0);
    if (ui) ui->UpdateLevelProgress(0, LevelProgressWidget::StageState::Clear);

    const auto& params = scene.GetSceneParams();
    // Called before the skip is tested, so the special actions run on each entry; they also cancel
    // the skip and the interstitial below.
    const bool special = scene.HandleScreenOpenSpecialActions();
    if (params.skipTapToPlay && !special) {
        if (tapToPlay) tapToPlay->HideImmediately();
        StartDanceGame();
        return;
    }
    if (params.isReturningFromFailRecap && ui && ui->tapToPlayLobbyUi)
        ui->tapToPlayLobbyUi->ShowFailRecapRosterAndFocus(params.failRecapLevelIndex,
                                                          params.failRecapStageIndex);
    // Put off to the next frame, so the ad is not requested in the middle of this state's setup.
    if (!special)
        CoroutineUtils::InvokeNextFrame(
            &scene, [] { GameAds::Instance().ShowInterstitial(GameAds::INT_LEVEL_START); });
}

void PreGameDanceState::StartDanceGame() {
    // Repeated taps, or a tap after the state has ended, change nothing.
    if (started_ || !IsCurrent()) return;
    started_ = true;
    DanceGameScene& scene = *scene_;
    if (DanceGameUi* ui = scene.GetDanceGameUi())
        if (TapToPlayScreen* tapToPlay = ui->tapToPlayScreen.Get())
            if (tapToPlay->gameObject()->activeSelf()) tapToPlay->Hide();
    // The change is applied at the manager's next update, so time stays frozen until then.
    RequestState(DanceStateFactory::ResolveStageIntroState(scene, scene.GetLiveData().stageIndex));
}

void PreGameDanceState::OnStateEnd(DanceStateManager&) {
    manager_ = nullptr;
    tapSub_.Reset();
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
}

}  // namespace game
