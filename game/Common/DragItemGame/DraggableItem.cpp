/*
 * An item that can be hit by point or by collider, marked as consumed, and copied into a proxy for
 * dragging. Awake must run first: it supplies the collider for the hit tests and the scale that
 * pulses and cloning return to. Consuming only deactivates the object, so ResetConsumed can bring
 * it back.
 */
#include "game/Common/DragItemGame/DraggableItem.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void DraggableItem::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("dragProxyPrefab", dragProxyPrefab);
    f("isInteractive", isInteractive);
}

void DraggableItem::Awake() {
    colliderComp_ = DragItemGameUtils::RequireTriggerCollider(*this, "DraggableItem");
    pulse_.Record(transform());
    // The template itself stays hidden; CreateDragProxy activates each copy.
    if (dragProxyPrefab) dragProxyPrefab->gameObject()->SetActive(false);
}

void DraggableItem::SetConsumed() {
    if (isConsumed_) return;
    isConsumed_ = true;
    gameObject()->SetActive(false);
}

void DraggableItem::ResetConsumed() {
    if (!isConsumed_) return;
    isConsumed_ = false;
    gameObject()->SetActive(true);
}

bool DraggableItem::Hit(engine::Vector2 position) {
    // A fixed item, or one without its collider yet, is never hit.
    return isInteractive && colliderComp_ && colliderComp_->OverlapPoint(position);
}

bool DraggableItem::Hit(physics2d::Collider2D* collider) {
    return isInteractive && colliderComp_ && colliderComp_->IsTouching(collider);
}

VisualDraggingItem* DraggableItem::CreateDragProxy(engine::Transform* parent) {
    if (dragProxyPrefab) {
        engine::GameObject* copy = engine::Instantiate(dragProxyPrefab->gameObject(), parent, false);
        copy->SetActive(true);
        return copy->GetComponent<VisualDraggingItem>();
    }
    // No pulse may be copied into the clone.
    pulse_.Kill();
    // A pulse stopped halfway may leave the item enlarged, and the clone would inherit that size.
    transform()->SetLocalScale(pulse_.OrigLocalScale());
    engine::GameObject* clone = engine::Instantiate(gameObject(), parent, true);
    // The clone must not act as a second item, so the component is removed at once, before the
    // proxy component is added.
    if (auto* own = clone->GetComponent<DraggableItem>()) engine::DestroyImmediate(own);
    auto* proxy = clone->AddComponent<VisualDraggingItem>();
    clone->SetActive(true);
    return proxy;
}

void DraggableItem::AnimateMediumPulse() {
    pulse_.Medium(transform());
}

void DraggableItem::AnimateLightPulse() {
    pulse_.Light(transform());
}

std::string DraggableItem::TextLine() const {
    return DragItemGameUtils::ScreenLine(isInteractive ? "item" : "item (fixed)", *this);
}

}  // namespace game
