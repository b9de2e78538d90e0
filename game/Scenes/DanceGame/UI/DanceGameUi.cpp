#include "game/Scenes/DanceGame/UI/DanceGameUi.h"

#include <utility>

#include "game/Scenes/DanceGame/DanceGameLiveData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void DanceGameUi::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("tapArea", tapArea)("danceRewardParticlesPlayer", danceRewardParticlesPlayer);
    f("danceRewardParticlesEnemy", danceRewardParticlesEnemy)("tapEffectManager", tapEffectManager);
    f("tapToPlayScreen", tapToPlayScreen)("tapToPlayLobbyUi", tapToPlayLobbyUi)("levelProgress", levelProgress);
    f("fadeScreen", fadeScreen)("popupHost", popupHost)("levelFailedZbDialogPrefab", levelFailedZbDialogPrefab);
    f("danceProgressPrefab", danceProgressPrefab)("danceProgressHost", danceProgressHost);
    f("levelCompletedDialogPrefab", levelCompletedDialogPrefab)("mysteryBoxOpenPopup", mysteryBoxOpenPopup);
    f("noConnectionPopup", noConnectionPopup)("tapToDanceTutor", tapToDanceTutor);
    f("danceDuelCountdown", danceDuelCountdown)("lblDebugMetrics", lblDebugMetrics);
}

void DanceGameUi::Init(const DanceGameLiveData& liveData) {
    if (levelProgress) levelProgress->Init(liveData.levelIndex + 1, liveData.StageCount());
}

void DanceGameUi::UpdateLevelProgress(int stageIndex, LevelProgressWidget::StageState state) {
    if (levelProgress) levelProgress->UpdateState(stageIndex, state);
}

LevelFailedDialog* DanceGameUi::ShowLevelFailedDialog(std::function<void()> onCompletionAction) {
    if (!levelFailedZbDialogPrefab) return nullptr;
    auto* dialog = engine::Instantiate(levelFailedZbDialogPrefab.Get(), popupHost.Get());
    if (onCompletionAction) dialog->OnComplete.AddListener(std::move(onCompletionAction));
    return dialog;
}

DanceProgressWidget* DanceGameUi::CreateDanceProgressWidget() {
    if (!danceProgressPrefab) return nullptr;
    auto* widget = engine::Instantiate(danceProgressPrefab.Get(), danceProgressHost.Get());
    widget->gameObject()->SetActive(true);
    return widget;
}

LevelCompletedDialog* DanceGameUi::ShowLevelCompletedDialog(int levelIndex,
                                                            std::function<void(bool)> onShowRandomFailRecap,
                                                            std::function<void()> onComplete) {
    if (levelCompletedInstance_ || !levelCompletedDialogPrefab) return levelCompletedInstance_.Get();
    auto* dialog = engine::Instantiate(levelCompletedDialogPrefab.Get(), popupHost.Get());
    dialog->gameObject()->SetActive(true);
    levelCompletedInstance_ = dialog;
    if (onShowRandomFailRecap) failRecapSub_ = dialog->OnShowRandomFailRecap.Subscribe(std::move(onShowRandomFailRecap));
    if (onComplete) completedSub_ = dialog->OnComplete.Subscribe(std::move(onComplete));
    dialog->Init(&mysteryBoxOpenPopup, &noConnectionPopup, levelIndex);
    return dialog;
}

void DanceGameUi::HideLevelCompletedDialog() {
    completedSub_.Reset();
    failRecapSub_.Reset();
    if (LevelCompletedDialog* dialog = levelCompletedInstance_.Get()) dialog->Hide();
    levelCompletedInstance_ = nullptr;
}

}  // namespace game
