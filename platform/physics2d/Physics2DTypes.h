#pragma once
namespace engine {
class TypeRegistry;
}

namespace physics2d {

// "BoxCollider2D", "CircleCollider2D" and "PolygonCollider2D" components.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace physics2d
