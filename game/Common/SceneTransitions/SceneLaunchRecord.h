#pragma once
// The launch record a scene class leaves for its next instance: stored in the scene's slot (the
// latest record wins), then the scene is loaded at once or behind the caller's transition cover,
// and the new scene takes the record when it starts. The slot lives in the runtime, one per
// record type, so it survives the load that destroys the scene which stored it.
#include <optional>
#include <string>
#include <utility>

#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace game {

template <typename Params>
class SceneLaunchRecord {
public:
    // Loads the scene at once: no fade, no input block.
    static void ShowScene(const std::string& sceneName, Params params) {
        Store(std::move(params));
        engine::SceneManager::LoadScene(sceneName);
    }

    static void ShowScene(ISceneTransitionManager& sceneTransitions, const std::string& sceneName,
                          Params params) {
        // Resolved first: a scene missing from the build leaves no record behind.
        auto sceneChangeAction = ISceneTransitionManager::Helpher::CreateSceneChangeAction(sceneName);
        Store(std::move(params));
        sceneTransitions.ScheduleSceneChange(std::move(sceneChangeAction));
    }

    // For callers that schedule the load themselves (a restart of the active scene).
    static void Store(Params params) { Pending() = std::move(params); }

    // Hands the record over once; the slot is empty afterwards.
    static std::optional<Params> Retrieve() { return std::exchange(Pending(), std::nullopt); }

    static bool HasPending() { return Pending().has_value(); }

private:
    struct Slot {
        std::optional<Params> pending;
    };

    static std::optional<Params>& Pending() { return engine::Runtime::Current()->GetService<Slot>().pending; }
};

}  // namespace game
