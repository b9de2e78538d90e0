#pragma once
namespace engine {
class TypeRegistry;
}

namespace haptics {

// Haptics have no components or assets; kept so every module registers the same way.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace haptics
