/*
 * Fills in the dance scene's screen: it loads the references, drives the tap effects once per
 * frame, passes level progress on, and makes dialogs and duel bars from templates. The progress
 * calls do nothing without a progress widget, and the two factory methods return null without
 * their template, so callers must check the result.
 */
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
    f("tapToPlayScreen", tapToPlayScreen)("tapToPlayLobbyUi", tapToPlayLobbyUi)("levelProgress",
                                                                                levelProgress);
    f("fadeScreen", fadeScreen)("popupHost", popupHost)("levelFailedZbDialogPrefab",
                                                        levelFailedZbDialogPrefab);
    f("danceProgressPrefab", danceProgressPrefab)("danceProgressHost", danceProgressHost);
    f("levelCompletedDialog", levelCompletedDialog)("mysteryBoxOpenPopup", mysteryBoxOpenPopup);
    f("noConnectionPopup", noConnectionPopup)("tapToDanceTutor", tapToDanceTutor);
    f("danceDuelCountdown", danceDuelCountdown)("lblDebugMetrics", lblDebugMetrics);
}

// tapEffectManager is a plain member held by value, so its per-frame work has to be forwarded from
// here.
void DanceGameUi::Update() {
    tapEffectManager.Update();
}

void DanceGameUi::Init(const DanceGameLiveData& liveData) {
    // levelIndex counts from 0 and the widget is given a number from 1: index 4 is passed as 5.
    if (levelProgress) levelProgress->Init(liveData.levelIndex + 1, liveData.StageCount());
}

void DanceGameUi::UpdateLevelProgress(int stageIndex, LevelProgressWidget::StageState state) {
    if (levelProgress) levelProgress->UpdateState(stageIndex, state);
}

LevelFailedDialog* DanceGameUi::ShowLevelFailedDialog(std::function<void()> onCompletionAction) {
    // Without a template the completion action is dropped and will not run.
    if (!levelFailedZbDialogPrefab) return nullptr;
    auto* dialog = engine::Instantiate(levelFailedZbDialogPrefab.Get(), popupHost.Get());
    if (onCompletionAction) dialog->OnComplete.AddListener(std::move(onCompletionAction));
    return dialog;
}

DanceProgressWidget* DanceGameUi::CreateDanceProgressWidget() {
    if (!danceProgressPrefab) return nullptr;
    auto* widget = engine::Instantiate(danceProgressPrefab.Get(), danceProgressHost.Get());
    // Switches the copy on, so the template itself may be kept inactive.
    widget->gameObject()->SetActive(true);
    return widget;
}

}  // namespace game
