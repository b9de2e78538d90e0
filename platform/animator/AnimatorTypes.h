#pragma once
namespace engine {
class TypeRegistry;
}

namespace animator {

// "Animator" component and the "animator" controller asset kind.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace animator
