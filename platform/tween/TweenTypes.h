#pragma once
#include "platform/engine/TypeRegistry.h"

namespace tween {
// The tween module has no component or asset kinds; its manager is a runtime service made on
// first use.
void RegisterTypes(engine::TypeRegistry& types);
}  // namespace tween
