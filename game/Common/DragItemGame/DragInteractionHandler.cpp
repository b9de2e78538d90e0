/*
 * Carries one drag from press to release and reports the outcome to the listener. OnPointerDown
 * picks an item, hides it and puts a proxy in its place, OnDrag moves the proxy, and OnPointerUp
 * hit-tests it, restores the item and passes the drop on for judgement. currentPointer_ ties these
 * events to a single finger, and NO_POINTER means that no drag is running. Cancelling takes the
 * same release path but skips the judgement.
 */
#include "game/Common/DragItemGame/DragInteractionHandler.h"

#include "game/Common/DragItemGame/DraggableItem.h"
#include "game/Common/DragItemGame/VisualDraggingItem.h"
#include "game/Common/GameVibrations.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/physics2d/Physics2D.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void DragInteractionHandler::OnPointerDown(ui::PointerEventData& e) {
    if (isTouchDisabled_ || !listener_) return;
    // Reported before the checks below, so a second finger during a drag or a press on empty space
    // still counts as a tap.
    listener_->OnUserTap();
    if (currentPointer_ != NO_POINTER) return;
    DraggableItem* picked = nullptr;
    // The first match wins, so the listener's list order decides between overlapping items.
    for (DraggableItem* item : listener_->GetDragItems())
        if (item->gameObject()->activeSelf() && !item->IsConsumed() && item->Hit(e.position)) {
            picked = item;
            break;
        }
    if (!picked) return;
    currentPointer_ = e.pointerId;
    VisualDraggingItem* proxy = picked->CreateDragProxy(transform());
    currentItemProxy_ = proxy;
    const Vector2 shift = proxy ? proxy->ExtraDragShift() : Vector2{};
    // The offset is in local units and must be scaled to match the pointer's world position: with
    // no extra shift and a scale of 0.5, 150 becomes 75.
    const Vector3 dev = transform()->TransformVector({shift.x, shift.y + DRAG_ITEM_PROXY_Y_DEV, 0});
    currentItemDragDeviation_ = {dev.x, dev.y};
    // Places the proxy under its offset at once, without waiting for the first drag event; the
    // proxy and the deviation must be set by now.
    MoveProxy(e.position);
    if (proxy) proxy->AnimateMediumPulse();
    currentItemOrig_ = picked;
    picked->gameObject()->SetActive(false);
    GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::LightImpact);
}

void DragInteractionHandler::OnInitializePotentialDrag(ui::PointerEventData& e) {
    // Every move of the finger moves the proxy, however small.
    e.useDragThreshold = false;
}

void DragInteractionHandler::OnDrag(ui::PointerEventData& e) {
    // The second test stops an event whose id happens to equal NO_POINTER from matching while no
    // drag is running.
    if (e.pointerId != currentPointer_ || currentPointer_ == NO_POINTER) return;
    MoveProxy(e.position);
}

void DragInteractionHandler::OnPointerUp(ui::PointerEventData& e) {
    if (e.pointerId != currentPointer_ || currentPointer_ == NO_POINTER) return;
    DraggableItem* item = currentItemOrig_;
    VisualDraggingItem* proxy = currentItemProxy_.Get();
    // Must come before ReleaseItem, which deactivates the proxy that the targets are tested
    // against. The drop position is copied out early for the same reason.
    const std::vector<IDragTarget*>& hits = FindHitDragTargets(item, proxy);
    currentPointer_ = NO_POINTER;
    const Vector3 drop = proxy ? proxy->transform()->position() : Vector3{};
    // The item is shown again before the listener judges the drop; the other way round, this would
    // undo a hide made by the listener.
    ReleaseItem();
    HandleItemPlacement(item, hits, drop);
}

void DragInteractionHandler::MoveProxy(Vector2 pointer) {
    if (VisualDraggingItem* proxy = currentItemProxy_.Get())
        proxy->transform()->SetPosition(
            {pointer.x + currentItemDragDeviation_.x, pointer.y + currentItemDragDeviation_.y, 0});
}

void DragInteractionHandler::ReleaseItem() {
    if (VisualDraggingItem* proxy = currentItemProxy_.Get()) {
        // Out of the physics world and off screen at once; the object goes at the end of the frame.
        proxy->gameObject()->SetActive(false);
        engine::Destroy(proxy->gameObject());
    }
    currentItemProxy_.Reset();
    if (DraggableItem* item = currentItemOrig_) {
        item->gameObject()->SetActive(true);
        item->AnimateMediumPulse();
    }
    currentItemOrig_ = nullptr;
}

// The returned reference is to hits_, so its contents last until the next call refills them.
const std::vector<IDragTarget*>& DragInteractionHandler::FindHitDragTargets(DraggableItem* item,
                                                                            VisualDraggingItem* proxy) {
    physics2d::Physics2D::SetSimulationMode(physics2d::SimulationMode2D::Script);
    // A step of zero length runs the physics world after the proxy's last move without letting
    // time pass.
    physics2d::Physics2D::Simulate(0);
    hits_.clear();
    for (IDragTarget* t : listener_->GetDragTargets())
        if (t->Hit(item, proxy)) hits_.push_back(t);
    return hits_;
}

// Ends in exactly one correct or wrong report when a listener is set. Hitting a target is not
// enough: the listener must also accept the drop.
void DragInteractionHandler::HandleItemPlacement(DraggableItem* item,
                                                 const std::vector<IDragTarget*>& hitTargets,
                                                 Vector3 dropPosition) {
    if (!listener_) return;
    if (hitTargets.empty()) {
        listener_->OnItemWrongPlacement(item, dropPosition);
        return;
    }
    if (listener_->HandleDragItemDropOnTarget(item, hitTargets, dropPosition))
        listener_->OnItemCorrectPlacement(item, dropPosition);
    else
        listener_->OnItemWrongPlacement(item, dropPosition);
}

void DragInteractionHandler::SimulateItemPlacement(DraggableItem* dragItem, IDragTarget* dragTarget) {
    if (!dragItem || !dragTarget) return;
    single_.assign(1, dragTarget);
    // A local copy, so a nested simulated placement that reassigns single_ cannot change the list
    // still being judged.
    const std::vector<IDragTarget*> hits = single_;
    HandleItemPlacement(dragItem, hits, dragTarget->GetTutorTargetPosition());
}

// Does nothing when idle. Otherwise the item returns to view and the listener gets no placement
// report.
void DragInteractionHandler::CancelCurrentDrag() {
    if (currentPointer_ == NO_POINTER && !currentItemOrig_) return;
    currentPointer_ = NO_POINTER;
    ReleaseItem();
}

void DragInteractionHandler::DisableTouch() {
    if (isTouchDisabled_) return;
    // Set before the cancel, so presses are already refused while the current drag is being
    // released.
    isTouchDisabled_ = true;
    CancelCurrentDrag();
}

}  // namespace game
