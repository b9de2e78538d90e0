#pragma once
// What a scene offers to whoever wants to leave it: schedule a scene change behind its cover,
// cancel it, ask whether one is pending. Helpher makes the actions that load a scene of the build.
#include <functional>
#include <string>

namespace game {

class ISceneTransitionManager {
public:
    using Action = std::function<void()>;

    class Helpher {
    public:
        static constexpr const char* SCENES_FOLDER = "Scenes/";

        // Loads the scene with that build index.
        static Action CreateSceneChangeAction(int sceneIndex);
        // Loads "Scenes/" + sceneName; the build index is looked up now, and a name that is not
        // in the build raises here rather than when the action runs.
        static Action CreateSceneChangeAction(const std::string& sceneName);
        static Action CreateSceneChangeAction(const char* sceneName) {
            return CreateSceneChangeAction(std::string(sceneName));
        }
    };

    virtual ~ISceneTransitionManager() = default;

    virtual bool IsPendingSceneChange() const = 0;
    virtual void ScheduleSceneChange(Action sceneChangeAction) = 0;
    virtual void CancelPendingSceneChange() = 0;
};

}  // namespace game
