#pragma once
// The dance duel scene "DanceGame": how it is entered. A caller stores the launch record in the
// scene's pending slot and then loads the scene at once or schedules the change through a
// transition manager; the scene takes the record once when it starts.
#include <memory>
#include <optional>

#include "game/Common/SceneTransitions/ISceneTransitionManager.h"

namespace game {

// The dance scene's per-run record; the scene itself defines it.
class DanceGameLiveData;

class DanceGameScene {
  public:
    static constexpr const char* SCENE_NAME = "DanceGame";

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

  private:
    struct PendingSlot {
        std::optional<SceneParams> pendingSceneParams;
    };
    static PendingSlot& Slot();
};

}  // namespace game
