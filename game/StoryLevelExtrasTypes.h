#pragma once
// Registers the story level's overlays, editor aids and development testers.
namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterStoryLevelExtrasTypes(engine::TypeRegistry& types);

}  // namespace game
