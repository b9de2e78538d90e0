#pragma once
#include "platform/engine/TypeRegistry.h"

namespace engine {
// The engine's own component and asset kinds: Transform, "text" and "prefab" assets.
void RegisterTypes(TypeRegistry& types);
}  // namespace engine
