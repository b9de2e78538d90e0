#pragma once
// The root of the dance duel scene "DanceGame": plays one dance level. It takes the launch record,
// loads the level template, builds the playback director, the skins, the music and the camera
// shake, and runs the dance state machine and then the timeline once per frame.
//
// A caller stores the launch record in the scene's pending slot and then loads the scene at once
// or schedules the change through a transition manager; the scene takes the record once when it
// starts.
#include <limits>
#include <memory>
#include <optional>

#include "game/Common/DanceLevels/DanceLevelPlaybackDirector.h"
#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Scenes/DanceGame/DanceGameLiveData.h"
#include "game/Scenes/DanceGame/DanceGameMusicManager.h"
#include "game/Scenes/DanceGame/DanceLevel00.h"
#include "game/Scenes/DanceGame/DanceShakeCameraModifier.h"
#include "game/Scenes/DanceGame/DanceState/DanceStateManager.h"
#include "game/Scenes/DanceGame/UI/DanceGameUi.h"
#include "game/WorldCamera/WorldCameraController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class DancePlaybackDebugPanel;
class CharacterSkinManager;

class DanceGameScene : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "DanceGame";
    static constexpr const char* TYPE_NAME = "DanceGameScene";
    static constexpr float REVIVE_INTRO_DURATION = 3.0f;

    // Which dance level to play and how to start it. The builders change the record they are
    // called on and return it (a copy when called on a temporary).
    struct SceneParams {
        // Below 0: the saved current level.
        int levelIndex = -1;
        // A run carried into a reloaded scene; none by default.
        std::shared_ptr<DanceGameLiveData> preservedLiveData;
        bool skipTapToPlay = false;
        bool isReturningFromFailRecap = false;
        int failRecapLevelIndex = -1;
        int failRecapStageIndex = -1;

        // Level routing passes the global level index.
        static SceneParams ForLevel(int danceLevelIndex);
        // A record at its defaults that carries the given run into the scene.
        static SceneParams WithLiveData(std::shared_ptr<DanceGameLiveData> liveData);

        SceneParams& SkipTapToPlay(bool value) & {
            skipTapToPlay = value;
            return *this;
        }
        SceneParams SkipTapToPlay(bool value) && { return std::move(SkipTapToPlay(value)); }
        SceneParams& ReturnFromFailRecap(int levelIndex, int stageIndex) &;
        SceneParams ReturnFromFailRecap(int levelIndex, int stageIndex) && {
            return std::move(ReturnFromFailRecap(levelIndex, stageIndex));
        }
    };

    // Stores the record, replacing one not yet taken, and loads the scene at once: no fade, no
    // input block.
    static void ShowScene(SceneParams sceneParams);
    // Stores the record and schedules the change through the given manager.
    static void ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams);
    // Takes the pending record and empties the slot; a record at its defaults when none waits.
    static SceneParams RetrieveSceneLaunchParams();
    static bool HasPendingSceneParams();

    // The first stage not disabled; 0 (with a warning) when all are.
    static int FindStartingStageIndex(const LevelRepoModel::LevelInfo& levelInfo);
    // The next stage above currentStage that is not disabled, else -1.
    static int FindNextStageIndex(const LevelRepoModel::LevelInfo& levelInfo, int currentStage);
    // Jumps to the stage's intro so that only its last maxDuration seconds play.
    static void JumpToIntroAndLimitDuration(DanceLevelPlaybackDirector& playbackDirector, int stageIndex,
                                            float maxDuration);

    engine::Ref<WorldCameraController> cameraController;
    engine::Ref<DanceShakeCameraModifier> danceCameraShaker;
    engine::Ref<SceneTransitionManager> sceneTransitions;
    engine::Ref<engine::Transform> levelContentHost;
    engine::Ref<DanceGameUi> danceGameUi;
    engine::Ref<DancePlaybackDebugPanel> debugPlaybackPanel;
    DanceGameMusicManager musicManager;

    // The next level, or the end screen after the final one.
    void OnLevelCompleted();
    // Ends the current state at once and begins the stage's intro at once, its last seconds only.
    void ReviveOnStage(int stageIndex, float introMaxDuration);
    void ShowRandomFailRecap(bool requireAdWatch);
    // A rate-us prompt once a story level has run this session; true when it showed.
    bool HandleScreenOpenSpecialActions();
    void GoPrevStageDebug();
    void GoNextStageDebug();

    DanceStateManager& GetDanceStateManager() { return danceStateManager_; }
    DanceLevelPlaybackDirector* GetPlaybackDirector() const { return playbackDirector_.get(); }
    DanceLevel00* GetLevelContent() const { return levelContent_.Get(); }
    const SceneParams& GetSceneParams() const { return sceneParams_; }
    DanceGameLiveData& GetLiveData() const { return *liveData_; }
    DanceGameUi* GetDanceGameUi() const { return danceGameUi.Get(); }
    WorldCameraController* GetCameraController() const { return cameraController.Get(); }
    DanceShakeCameraModifier* GetDanceCameraShaker() const { return danceCameraShaker.Get(); }
    SceneTransitionManager* GetSceneTransitions() const { return sceneTransitions.Get(); }
    DanceGameMusicManager& GetMusicManager() { return musicManager; }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Proceeds as after a completed level: the end screen after the final one, else the next.
    static void ShowNextLevelOrEnd(ISceneTransitionManager& transitions, int completedLevelIndex);
    void JumpToStageDebug(int targetStage, bool outro);

    DanceStateManager danceStateManager_;
    std::unique_ptr<DanceLevelPlaybackDirector> playbackDirector_;
    engine::Ref<DanceLevel00> levelContent_;
    std::shared_ptr<CharacterSkinManager> characterSkinManager_;
    SceneParams sceneParams_;
    std::shared_ptr<DanceGameLiveData> liveData_;
    bool isRedirected_ = false;
};

}  // namespace game
