#pragma once
// Registers the component types of the behaviour-tree puzzle scripts.
#include "platform/engine/TypeRegistry.h"

namespace game {
void RegisterBehaviorTreePuzzles(engine::TypeRegistry& types);
}
