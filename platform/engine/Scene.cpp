/*
 * Static scene calls passed on to the current runtime, which holds the build list, the active
 * scene and the load and unload events. A load by name is first turned into a build index, and
 * both overloads then only file a request with the runtime. Nothing is stored here, so a runtime
 * must exist before any of these calls.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Runtime.h"

namespace engine {

static Runtime& R() {
    return *Runtime::Current();
}

void SceneManager::LoadScene(const std::string& name) {
    Runtime& rt = R();
    int index = rt.BuildIndexOfPath(name);
    // A bare name such as "Loader" gets a second try as "Scenes/Loader", so callers may pass
    // either form.
    if (index < 0) index = rt.BuildIndexOfPath("Scenes/" + name);
    if (index < 0) {
        Debug::LogError(
            "Scene '" + name +
            "' couldn't be loaded because it has not been added to the build settings or the AssetBundle "
            "has not been loaded.");
        return;
    }
    rt.RequestSceneLoad(index);
}

void SceneManager::LoadScene(int buildIndex) {
    R().RequestSceneLoad(buildIndex);
}
Scene& SceneManager::GetActiveScene() {
    return R().ActiveScene();
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(R().BuildScenes().size());
}
int SceneManager::GetBuildIndexByScenePath(const std::string& path) {
    return R().BuildIndexOfPath(path);
}
std::string SceneManager::GetScenePathByBuildIndex(int index) {
    auto& scenes = R().BuildScenes();
    // An index outside the build list gives an empty string instead of reading past the end.
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)]
                                                                 : std::string();
}
Event<Scene&>& SceneManager::sceneLoaded() {
    return R().sceneLoaded;
}
Event<Scene&>& SceneManager::sceneUnloaded() {
    return R().sceneUnloaded;
}

}  // namespace engine
