#pragma once
// Registers the chapter map's components.
namespace engine {
class TypeRegistry;
}

namespace game {
void RegisterChapterMapTypes(engine::TypeRegistry& types);
}  // namespace game
