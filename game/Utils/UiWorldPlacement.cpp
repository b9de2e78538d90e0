/*
 * Converts a world point to a screen point and then to a parent's local space, and moves an
 * element there only if its position differs.
 */
#include "game/Utils/UiWorldPlacement.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace game {

engine::Vector3 UiWorldPlacement::ToParentLocal(const engine::Camera* camera, const engine::Transform* parent,
                                                engine::Vector3 world) {
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return parent ? parent->InverseTransformPoint(screen) : screen;
}

void UiWorldPlacement::PlaceOver(engine::Transform* element, const engine::Camera* camera,
                                 engine::Vector3 world) {
    if (!element) return;
    // An unchanged place marks nothing for layout.
    const engine::Vector3 local = ToParentLocal(camera, element->parent(), world);
    // All three components are compared and written, so the element's local z also follows the
    // projected point.
    if (local != element->localPosition()) element->SetLocalPosition(local);
}

}  // namespace game
