#include "game/Common/DragItemGame/VisualDraggingItem.h"

#include "game/Utils/TweenUtils.h"
#include "platform/engine/Fields.h"

namespace game {

void VisualDraggingItem::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("extraDragShift", extraDragShift);
}

void VisualDraggingItem::Awake() {
    colliderComp_ = DragItemGameUtils::RequireTriggerCollider(*this, "VisualDraggingItem");
    origLocalScale_ = transform()->localScale();
}

bool VisualDraggingItem::Hit(engine::Vector2 position) { return colliderComp_ && colliderComp_->OverlapPoint(position); }

bool VisualDraggingItem::Hit(physics2d::Collider2D* collider) {
    return colliderComp_ && colliderComp_->IsTouching(collider);
}

void VisualDraggingItem::AnimateMediumPulse() {
    TweenUtils::KillSafe(pulse_);
    pulse_ = DragItemGameUtils::AnimatePulse(transform(), origLocalScale_, 1.4f, 0.3f);
}

void VisualDraggingItem::AnimateLightPulse() {
    TweenUtils::KillSafe(pulse_);
    pulse_ = DragItemGameUtils::AnimatePulse(transform(), origLocalScale_, 1.2f, 0.2f);
}

}  // namespace game
