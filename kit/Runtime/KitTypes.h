#pragma once
// Registers the kit's component types for scene documents.
namespace engine {
class Runtime;
class TypeRegistry;
}  // namespace engine

namespace kit {

void RegisterTypes(engine::TypeRegistry& types);
// The kit's hooks of the engine's start-up phases (the start-up timings).
void RegisterStartup(engine::Runtime& runtime);

}  // namespace kit
