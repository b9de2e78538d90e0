#pragma once
#include "platform/engine/TypeRegistry.h"

namespace ui {
// The UI's component types ("RectTransform", "Canvas", "Image", ...) and the "sprite" asset kind.
void RegisterTypes(engine::TypeRegistry& types);
}  // namespace ui
