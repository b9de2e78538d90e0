#pragma once
// The fail-recap scene "FailRecap": how it is entered. A caller stores the launch record in the
// scene's pending slot and schedules the change; the scene takes the record once when it starts.
#include <functional>
#include <optional>

#include "game/Common/SceneTransitions/ISceneTransitionManager.h"

namespace game {

class FailRecapScene {
public:
    static constexpr const char* SCENE_NAME = "FailRecap";

    struct SceneParams {
        // Called when the player leaves the recap, with the recap scene's transition manager and
        // whether the fail had been watched before this visit. Empty: the recap ends in "Lobby".
        using CompletionAction = std::function<void(ISceneTransitionManager&, bool)>;

        int levelIndex = 0;
        int stageIndex = 0;
        // An interstitial precedes the replay, unless the fail was watched before.
        bool showAdBeforePlayback = true;
        CompletionAction completionAction;
    };

    // Stores the record, replacing one not yet taken, and schedules the change through the manager.
    static void ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams);
    // Takes the pending record and empties the slot; none when nothing waits.
    static std::optional<SceneParams> RetrieveSceneLaunchParams();
    static bool HasPendingSceneParams();

private:
    struct PendingSlot {
        std::optional<SceneParams> pendingSceneParams;
    };
    static PendingSlot& Slot();
};

}  // namespace game
