#pragma once
// Scenes: documents in content/Scenes/<Name>.json, numbered by the build list
// content/Scenes/BuildSettings.json. Loads are requested during a frame and take effect at its end.
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }  // "Scenes/Loader"
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Roots in order; objects kept across scenes are in the runtime's own persistent scene.
    std::vector<GameObject*> GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class Runtime;
    friend class Transform;
    friend class GameObject;
    friend class Resources;
    friend class Prefab;
    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

class SceneManager {
public:
    // Takes effect at the end of the current frame; a later request in the same frame wins.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    // Build index of "Scenes/<Name>" (a trailing ".json" is ignored); -1 when absent.
    static int GetBuildIndexByScenePath(const std::string& path);
    static std::string GetScenePathByBuildIndex(int index);
    // Raised after a scene's objects were created and woken.
    static Event<Scene&>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
};

}  // namespace engine
