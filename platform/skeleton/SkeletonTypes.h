#pragma once
namespace engine {
class TypeRegistry;
}

namespace skeleton {

// The "SkeletonAnimation" and "SkeletonGraphic" components and the "skeleton", "atlas" and
// "animationReference" asset kinds.
void RegisterTypes(engine::TypeRegistry& types);

}  // namespace skeleton
