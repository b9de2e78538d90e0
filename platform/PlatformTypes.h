#pragma once
#include "platform/engine/TypeRegistry.h"

namespace platform {
// Registers the component and asset kinds of every platform module (the engine's own are
// registered by the runtime itself).
void RegisterTypes(engine::TypeRegistry& types);
}  // namespace platform
