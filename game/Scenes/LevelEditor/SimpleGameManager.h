#pragma once
// The development runner: plays the debug level alone with the story engine's playback director,
// phase controller and level progress, a bare chooser, stage markers and two panels; it pauses
// with the engine's time scale directly. The stage markers and the panels are the scene's
// SimpleGamePlayMenu and SimpleMenuManager.
#include <memory>
#include <vector>

#include "game/Common/Levels/LevelProgress.h"
#include "game/Scenes/Gameplay/LevelPhaseController.h"
#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
class GameObject;
}  // namespace engine
namespace game {

class PlaybackDebugPanel;
class SimpleOptionController;
class LevelConfiguration;

class SimpleGameManager : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SimpleGameManager";
    static constexpr const char* NO_DEBUG_LEVEL =
        "Debug level is not selected! To pick one, select \"Set As Debug Level\" in context menu for any "
        "level prefab.";

    static SimpleGameManager* instance;

    engine::Ref<SimpleOptionController> simpleOptionController;
    engine::Ref<PlaybackDebugPanel> playbackDebugPanel;
    engine::Ref<engine::GameObject> optionsRoot;  // the chooser's panel

    void PauseGame();
    void ResumeGame();
    void OpenOptions();
    void CloseOptions();
    void GoSuccessScene();
    void GoFailScene();
    void OnStageSucceeded();
    void OnFail();
    void ResetLevel();
    void GoNextStageDebug();
    void GoPrevStageDebug();
    void OnRevive();
    int GetCurrentStageIndex() const;
    const LevelStageInfo& GetCurrentStageInfo() const;

    LevelPlaybackDirector* PlaybackDirector() const { return playbackDirector_.get(); }
    LevelProgress* GetLevelProgress() const { return levelProgress_.get(); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeStageDebug(int delta);
    void HidePanels();
    void RefreshStageMarkers();

    engine::Ref<LevelConfiguration> level_;
    std::unique_ptr<LevelPlaybackDirector> playbackDirector_;
    std::unique_ptr<LevelProgress> levelProgress_;
    std::unique_ptr<LevelPhaseController> levelPhaseController_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
