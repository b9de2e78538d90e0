/*
 * Silences the timeline, shows the fail dialog and, once that reports completion, has the scene
 * revive the player, under a cross-fade if there is a fade screen. The state asks for no successor
 * itself; the scene's revive takes over.
 */
#include "game/Scenes/DanceGame/DanceState/LevelFailedDanceState.h"

#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Services/Ads/GameAds.h"

namespace game {

void LevelFailedDanceState::OnStateBegin(DanceStateManager& manager) {
    manager_ = &manager;
    DanceGameScene& scene = *scene_;
    GameAds::Instance().HideBanner();
    if (auto* director = scene.GetPlaybackDirector()) director->Stop();
    scene.GetMusicManager().PlayLevelFailed();
    std::weak_ptr<LevelFailedDanceState> self = WeakSelf(this);
    if (DanceGameUi* ui = scene.GetDanceGameUi())
        levelFailedDialog_ = ui->ShowLevelFailedDialog([self] {
            if (auto state = self.lock()) state->OnDialogCompleted();
        });
    // Without a dialog no completion callback would come, so the state goes on to the revive at
    // once.
    if (!levelFailedDialog_) OnDialogCompleted();
}

void LevelFailedDanceState::OnDialogCompleted() {
    if (!IsCurrent() || !scene_) return;
    engine::Ref<DanceGameScene> host = scene_;
    // Copied now, since the revive may run later, in the middle of the fade.
    const int s = scene_->GetLiveData().stageIndex;
    auto revive = [host, s] {
        if (host) host->ReviveOnStage(s, DanceGameScene::REVIVE_INTRO_DURATION);
    };
    DanceGameUi* ui = scene_->GetDanceGameUi();
    if (ui && ui->fadeScreen)
        ui->fadeScreen->AnimateCrossFade(revive);
    else
        revive();
}

void LevelFailedDanceState::OnStateEnd(DanceStateManager&) {
    manager_ = nullptr;
    // A dialog already on its way out is left to finish.
    if (LevelFailedDialog* dialog = levelFailedDialog_.Get())
        if (!dialog->IsHiding()) dialog->Hide();
}

}  // namespace game
