/*
 * Moves the timeline to the winning outro and waits for its phase signal, then stops the timeline
 * and requests the level-completed state. The request takes effect at the manager's next update,
 * which also ends the subscription.
 */
#include "game/Scenes/DanceGame/DanceState/LevelOutroDanceState.h"

#include <limits>

#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/DanceGame/DanceState/DanceStateFactory.h"
#include "game/Services/Ads/GameAds.h"

namespace game {

void LevelOutroDanceState::OnStateBegin(DanceStateManager& manager) {
    manager_ = &manager;
    DanceGameScene& scene = *scene_;
    GameAds::Instance().ShowBanner();
    // The index is set one past the last stage, as no stage is being played any more.
    scene.GetLiveData().stageIndex = scene.GetLiveData().StageCount();
    scene.GetMusicManager().StopMusic(0.5f);
    if (auto* director = scene.GetPlaybackDirector()) {
        director->Play();
        director->MoveTo(DancePhaseType::OutroWin, -1);
        phaseSub_ = director->OnPhaseFinished.Subscribe([this](DancePhaseDef def) {
            // The outro ignores its stage, but only an untouched one is honoured.
            if (isPhasePlaybackCompleted_ || def != DancePhaseDef(DancePhaseType::OutroWin, -1)) return;
            // Set before Stop, so that a further finish signal cannot request a second successor.
            isPhasePlaybackCompleted_ = true;
            if (auto* d = scene_->GetPlaybackDirector()) d->Stop();
            RequestState(DanceStateFactory::ResolveLevelCompletedState(*scene_));
        });
    }
    if (auto* shaker = scene.GetDanceCameraShaker()) shaker->SetShakeEnabled(false);
    // The largest int lies past any stage index, so the progress covers the whole level.
    if (auto* ui = scene.GetDanceGameUi())
        ui->UpdateLevelProgress(std::numeric_limits<int>::max(), LevelProgressWidget::StageState::Completed);
}

void LevelOutroDanceState::OnStateEnd(DanceStateManager&) {
    manager_ = nullptr;
    // The handler captures this state, so it must not stay subscribed after the state ends.
    phaseSub_.Reset();
}

}  // namespace game
