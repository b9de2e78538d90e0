/*
 * Stops the timeline, plays the completion music and opens the completion dialog, whose two
 * callbacks hand control back to the scene. The state asks for no successor itself: the scene goes
 * on from there, and leaving the state hides the dialog.
 */
#include "game/Scenes/DanceGame/DanceState/LevelCompletedDanceState.h"

#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Services/Ads/GameAds.h"

namespace game {

void LevelCompletedDanceState::OnStateBegin(DanceStateManager& manager) {
    manager_ = &manager;
    DanceGameScene& scene = *scene_;
    GameAds::Instance().HideBanner();
    // One past the last stage: with 3 stages the index becomes 3, while the last stage has index
    // 2.
    scene.GetLiveData().stageIndex = scene.GetLiveData().StageCount();
    // As the story scene does at a level's completion, so that the progress screens agree.
    ModelController::Instance().GameData().TryUpdateMaxCompletedLevelIndex(scene.GetLiveData().levelIndex);
    if (auto* director = scene.GetPlaybackDirector()) director->Stop();
    scene.GetMusicManager().PlayLevelCompleted();
    if (DanceGameUi* ui = scene.GetDanceGameUi()) {
        // The callbacks run when the player answers, so they hold the scene by reference and test
        // it first.
        engine::Ref<DanceGameScene> host = &scene;
        ui->levelCompletedDialog.Show(
            LevelCompletedDialogManager::Style::Zb, &ui->mysteryBoxOpenPopup, &ui->noConnectionPopup,
            scene.GetLiveData().levelIndex,
            [host](bool requireAdWatch) {
                if (host) host->ShowRandomFailRecap(requireAdWatch);
            },
            [host] {
                if (host) host->OnLevelCompleted();
            });
    }
}

void LevelCompletedDanceState::OnStateEnd(DanceStateManager&) {
    manager_ = nullptr;
    if (scene_)
        if (DanceGameUi* ui = scene_->GetDanceGameUi()) ui->levelCompletedDialog.Hide();
}

}  // namespace game
