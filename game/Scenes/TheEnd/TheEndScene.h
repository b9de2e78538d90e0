#pragma once
// The end screen "TheEnd", shown after the final level: how it is entered. It takes no launch record.
#include "game/Common/SceneTransitions/ISceneTransitionManager.h"

namespace game {

class TheEndScene {
public:
    static constexpr const char* SCENE_NAME = "TheEnd";

    // Schedules the change through the given manager.
    static void ShowScene(ISceneTransitionManager& sceneTransitions);
    // Loads the scene at once: no fade, no input block.
    static void ShowScene();
};

}  // namespace game
