/*
 * Finds the holder through the current runtime, which must therefore exist before Instance is
 * called.
 */
#include "game/Events/GameplayEvents.h"

#include "platform/engine/Runtime.h"

namespace game {

GameplayEvents& GameplayEvents::Instance() {
    return engine::Runtime::Current()->GetService<GameplayEvents>();
}

void GameplayEvents::Reset() {
    cameraEvents.Reset();
}

}  // namespace game
