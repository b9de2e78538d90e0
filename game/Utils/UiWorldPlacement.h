#pragma once
// Places interface elements of a screen-space layer over points of the world: the world point is
// projected by a camera to screen pixels, which an overlay canvas takes as its own world units.
#include "platform/engine/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class UiWorldPlacement {
public:
    // The camera's screen point of `world`, in the local space of `parent` (the screen point itself
    // without a parent); a null camera gives the world point unchanged.
    static engine::Vector3 ToParentLocal(const engine::Camera* camera, const engine::Transform* parent,
                                         engine::Vector3 world);
    // Sets the element's local position to ToParentLocal of its own parent.
    static void PlaceOver(engine::Transform* element, const engine::Camera* camera, engine::Vector3 world);
};

}  // namespace game
