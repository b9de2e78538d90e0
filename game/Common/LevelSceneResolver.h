#pragma once
// Sends a request to play a level to the scene of its kind: story levels to "Gameplay", dance
// levels to "DanceGame". The target scene's own launch record is stored, then the change is
// scheduled through the given transition manager, or the scene loads at once without one.
#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/Gameplay/GameplayScene.h"

namespace game {

class LevelSceneResolver {
public:
    // The routing request. The builders change the record they are called on and return it (a
    // copy when called on a temporary).
    struct SceneParams {
        // Global level index; below 0: the current level.
        int levelIndex = -1;
        bool skipTapToPlay = false;
        bool isReturningFromFailRecap = false;
        int failRecapLevelIndex = -1;
        int failRecapStageIndex = -1;

        static SceneParams ForLevel(int globalLevelIndex);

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

    // A negative level index is replaced by the current level index, written back into the
    // request. An index outside the level list raises the repository's error and a gameplay type
    // of neither kind the out-of-range error; either way nothing is stored or scheduled.
    // sceneTransitions may be null: the scene then loads at once, without fade or input block.
    static void ShowScene(ISceneTransitionManager* sceneTransitions, SceneParams& sceneParams);
    static void ShowScene(ISceneTransitionManager* sceneTransitions, SceneParams&& sceneParams) {
        ShowScene(sceneTransitions, sceneParams);
    }

private:
    static GameplayScene::SceneParams ToGameplayParams(const SceneParams& sceneParams);
    static DanceGameScene::SceneParams ToDanceGameParams(const SceneParams& sceneParams);
};

}  // namespace game
