#pragma once
// What a pointer handler learns about one pointer: where it is, where it went down, which
// objects took the press and the drag. The event system keeps one per pointer id from its
// down to its up and hands the same record to every handler of that pointer.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace ui {

class PointerEventData {
public:
    int pointerId = 0;
    engine::Vector2 position;       // screen pixels, origin bottom-left
    engine::Vector2 delta;          // since the pointer's previous event
    engine::Vector2 pressPosition;  // where it went down
    // The topmost raycast target under the pointer at this event (null over nothing).
    engine::Ref<engine::GameObject> currentTarget;
    // The topmost raycast target under the press.
    engine::Ref<engine::GameObject> rawPointerPress;
    // The object that took the press: it gets the up and the click.
    engine::Ref<engine::GameObject> pointerPress;
    // The object that takes the drag: begin drag, drag and end drag.
    engine::Ref<engine::GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    // A potential-drag handler may clear it to start dragging at the first move.
    bool useDragThreshold = true;

    bool IsUsed() const { return used_; }
    // Marks the event handled; the remaining handlers on the same object are skipped.
    void Use() { used_ = true; }
    void ResetUsed() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace ui
