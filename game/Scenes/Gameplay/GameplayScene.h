#pragma once
// The story level scene "Gameplay": how it is entered. A caller stores the launch record in the
// scene's pending slot and then loads the scene at once or schedules the change through a
// transition manager; the scene takes the record once when it starts.
#include <memory>
#include <optional>

#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Scenes/Gameplay/GameplayLiveData.h"

namespace game {

class GameplayScene {
  public:
    static constexpr const char* SCENE_NAME = "Gameplay";

    // Which level to play and how to start it. The builders change the record they are called on
    // and return it (a copy when called on a temporary).
    struct SceneParams {
        static constexpr float TRIMMED_INTRO_DURATION = 1.5f;

        // Below 0: the stored current level.
        int levelIndex = -1;
        // The live data of the run being restarted; shared with the scene that hands it over.
        std::shared_ptr<GameplayLiveData> preservedLiveData;
        bool skipTapToPlay = false;
        // Play only the last TRIMMED_INTRO_DURATION seconds of the starting stage's intro.
        bool trimFirstIntro = false;
        bool isReturningFromFailRecap = false;
        int failRecapLevelIndex = -1;
        int failRecapStageIndex = -1;

        static SceneParams ForLevel(int globalLevelIndex);
        // Starts the given run over from stage 0; a record at its defaults otherwise.
        static SceneParams WithLiveData(std::shared_ptr<GameplayLiveData> liveData);

        SceneParams& SkipTapToPlay(bool value) & {
            skipTapToPlay = value;
            return *this;
        }
        SceneParams SkipTapToPlay(bool value) && { return std::move(SkipTapToPlay(value)); }
        SceneParams& TrimFirstIntro(bool value) & {
            trimFirstIntro = value;
            return *this;
        }
        SceneParams TrimFirstIntro(bool value) && { return std::move(TrimFirstIntro(value)); }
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

  private:
    struct PendingSlot {
        std::optional<SceneParams> pendingSceneParams;
    };
    static PendingSlot& Slot();
};

}  // namespace game
