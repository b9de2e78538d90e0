/*
 * Caches the trigger collider and the starting scale in Awake; the hit tests and both pulses work
 * from these.
 */
#include "game/Common/DragItemGame/VisualDraggingItem.h"

#include "platform/engine/Fields.h"

namespace game {

void VisualDraggingItem::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("extraDragShift", extraDragShift);
}

void VisualDraggingItem::Awake() {
    colliderComp_ = DragItemGameUtils::RequireTriggerCollider(*this, "VisualDraggingItem");
    pulse_.Record(transform());
}

// With no collider set, for instance before Awake, both Hit overloads answer false instead of
// going through a null reference.
bool VisualDraggingItem::Hit(engine::Vector2 position) {
    return colliderComp_ && colliderComp_->OverlapPoint(position);
}

bool VisualDraggingItem::Hit(physics2d::Collider2D* collider) {
    return colliderComp_ && colliderComp_->IsTouching(collider);
}

void VisualDraggingItem::AnimateMediumPulse() {
    pulse_.Medium(transform());
}

void VisualDraggingItem::AnimateLightPulse() {
    pulse_.Light(transform());
}

}  // namespace game
