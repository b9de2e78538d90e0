#pragma once
namespace engine {
class TypeRegistry;
}

namespace notifications {

// Notifications have no components or assets; kept so every module registers the same way.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace notifications
