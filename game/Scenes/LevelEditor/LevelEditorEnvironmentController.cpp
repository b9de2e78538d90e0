/*
 * Stops leftover tweens as the component awakes, before its scene's Start calls, and logs a
 * warning only when the count is above zero.
 */
#include "game/Scenes/LevelEditor/LevelEditorEnvironmentController.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/tween/Tweens.h"

namespace game {

void LevelEditorEnvironmentController::Awake() {
    const int killed = tween::KillAll(false);
    if (killed > 0)
        engine::Debug::LogWarning(
            fmt::format("{0} tweens were killed upon a new scene start. Looks like you have unlinked "
                        "dangling tweens somewhere.",
                        killed));
}

}  // namespace game
