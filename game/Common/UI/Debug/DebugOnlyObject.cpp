/*
 * Destroys its own object on waking unless the game runs in the editor.
 */
#include "game/Common/UI/Debug/DebugOnlyObject.h"

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void DebugOnlyObject::Awake() {
    if (!engine::Application::isEditor()) engine::Destroy(gameObject());
}

}  // namespace game
