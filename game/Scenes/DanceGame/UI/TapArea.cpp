/*
 * Turns pointer input on one screen area into tap and drag events for listeners. Taps can come
 * from several pointers, tracked in downPointers_, while a drag belongs to the one pointer that
 * began it. lastInputPos_ keeps the latest position, so that a drag cut off by disabling input can
 * still report where it ended.
 */
#include "game/Scenes/DanceGame/UI/TapArea.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace game {

void TapArea::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("maxPointers", maxPointers);
    f("image", image);
}

void TapArea::Awake() {
    // An image set in the scene wins; otherwise the one on this object is used.
    if (!image) image = gameObject()->GetComponent<ui::Image>();
}

engine::Rect TapArea::GetTapAreaRect() const {
    if (auto* rt = gameObject()->GetComponent<ui::RectTransform>()) return rt->rect();
    return {};
}

void TapArea::SetInputEnabled(bool enabled) {
    if (image) image->raycastTarget = enabled;
    // Listeners that saw a drag begin also get its end here, without waiting for the pointer to
    // lift.
    if (!enabled && isDragging_) {
        isDragging_ = false;
        dragPointerId_ = -1;
        onUserDragEnd.Invoke(lastInputPos_);
    }
}

void TapArea::OnPointerDown(ui::PointerEventData& eventData) {
    // A maxPointers below 1 turns the limit off.
    if (maxPointers >= 1 && static_cast<int>(downPointers_.size()) > maxPointers) {
        eventData.Use();
        return;
    }
    // Keeps an id from being listed twice, which would inflate the count.
    if (std::find(downPointers_.begin(), downPointers_.end(), eventData.pointerId) == downPointers_.end())
        downPointers_.push_back(eventData.pointerId);
    lastInputPos_ = eventData.position;
    onUserTap.Invoke(eventData.position);
}

void TapArea::OnPointerUp(ui::PointerEventData& eventData) {
    std::erase(downPointers_, eventData.pointerId);
}

void TapArea::OnBeginDrag(ui::PointerEventData& eventData) {
    // A second finger cannot take over a running drag.
    if (isDragging_) return;
    isDragging_ = true;
    dragPointerId_ = eventData.pointerId;
    lastInputPos_ = eventData.position;
    onUserDragBegin.Invoke(eventData.position);
}

void TapArea::OnDrag(ui::PointerEventData& eventData) {
    if (!IsTracked(eventData)) return;
    lastInputPos_ = eventData.position;
    onUserDragUpdate.Invoke(eventData.position);
}

void TapArea::OnEndDrag(ui::PointerEventData& eventData) {
    if (!IsTracked(eventData)) return;
    // The drag state is cleared before the event, so a listener that disables input does not raise
    // a second end.
    isDragging_ = false;
    dragPointerId_ = -1;
    lastInputPos_ = eventData.position;
    onUserDragEnd.Invoke(eventData.position);
}

}  // namespace game
