/*
 * Makes the concrete collider classes known to the registry under their content names; the
 * abstract Collider2D cannot be created and is left out.
 */
#include "platform/physics2d/Physics2DTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/physics2d/Collider2D.h"

namespace physics2d {

void RegisterTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<BoxCollider2D>("BoxCollider2D");
    types.RegisterComponent<CircleCollider2D>("CircleCollider2D");
    types.RegisterComponent<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace physics2d
