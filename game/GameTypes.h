#pragma once
#include "platform/engine/TypeRegistry.h"

namespace engine {
class Runtime;
}

namespace game {
// Registers the game's component, data-asset and record types.
void RegisterTypes(engine::TypeRegistry& types);
// Adds the game's start-up hooks to a runtime that has not booted yet.
void RegisterStartup(engine::Runtime& runtime);
}  // namespace game
