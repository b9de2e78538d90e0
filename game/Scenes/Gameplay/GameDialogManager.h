#pragma once
// Opens the story scene's modal dialogs as its own children and turns their outcomes into four
// events for the scene: revive, level failed (restart), level completed (go on) and show a random
// fail recap. Keeps only the dialog opened last.
#include <memory>

#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Common/UI/MysteryBoxOpen/MysteryBoxOpenManager.h"
#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Scenes/Gameplay/GameplayLiveData.h"
#include "game/Scenes/Gameplay/LevelFailedDialog.h"
#include "game/Scenes/Gameplay/LevelReviveDialog.h"
#include "game/Scenes/Gameplay/UI/BaseGameDialog.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace game {

class GameplayMusicManager;
class LevelCompletedDialog;

class GameDialogManager : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "GameDialogManager";

    engine::Ref<LevelReviveDialog> levelReviveDialogPrefab;
    engine::Ref<LevelFailedDialog> levelFailedZbDialog;
    engine::Ref<LevelFailedDialog> levelFailedGjDialog;
    MysteryBoxOpenManager mysteryBoxOpenManager;
    NoConnectionPopup::Manager noConnectionPopupManager;

    engine::Event<> OnRevive;
    engine::Event<> OnLevelFailed;
    engine::Event<> OnLevelCompleted;
    engine::Event<bool> OnShowRandomFailRecap;

    void Init(std::shared_ptr<GameplayLiveData> liveData, ISceneTransitionManager* sceneTransitions,
              engine::GameObject* levelCompletedDialog, GameplayMusicManager* musicManager);

    void ShowGameOver(bool allowRevive);
    LevelCompletedDialog* ShowLevelCompleted();
    void HideAll();

    BaseGameDialog* LastPopup() const { return lastPopup_.Get(); }
    engine::GameObject* LevelCompletedDialogPrefab() const { return levelCompletedDialogPrefab_.Get(); }

    void Serialize(engine::Fields& f) override;

private:
    void OnLevelFailedDialogComplete(bool allowRevive);
    void ShowReviveDialog();
    void RaiseLevelFailed();

    engine::Ref<engine::GameObject> levelCompletedDialogPrefab_;
    std::shared_ptr<GameplayLiveData> liveData_;
    ISceneTransitionManager* sceneTransitions_ = nullptr;
    engine::Ref<GameplayMusicManager> musicManager_;
    engine::Ref<BaseGameDialog> lastPopup_;
};

}  // namespace game
