/*
 * Makes actions that load a scene when they are run, not when they are made. The name version
 * resolves the build index first and hands it to the index version.
 */
#include "game/Common/SceneTransitions/ISceneTransitionManager.h"

#include <fmt/format.h>

#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"

namespace game {

ISceneTransitionManager::Action ISceneTransitionManager::Helpher::CreateSceneChangeAction(int sceneIndex) {
    // The index is captured by value, so the action can be kept and run after this call has
    // returned.
    return [sceneIndex] { engine::SceneManager::LoadScene(sceneIndex); };
}

ISceneTransitionManager::Action ISceneTransitionManager::Helpher::CreateSceneChangeAction(
    const std::string& sceneName) {
    const int sceneIndex = engine::SceneManager::GetBuildIndexByScenePath(SCENES_FOLDER + sceneName);
    if (sceneIndex < 0)
        throw engine::InvalidOperationException(
            fmt::format("Cannot resolve scene index for scene name \"{}\"", sceneName));
    return CreateSceneChangeAction(sceneIndex);
}

}  // namespace game
