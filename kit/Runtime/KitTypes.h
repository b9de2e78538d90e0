#pragma once
// Registers the kit's component types for scene documents.
namespace engine {
class TypeRegistry;
}

namespace kit {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace kit
