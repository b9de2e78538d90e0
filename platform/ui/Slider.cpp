/*
 * Turns pointer positions into a value and the value into anchors. A press or drag goes through
 * SetFromPointer, SetNormalizedValue and SetValue, which clamps, stores, moves the visuals and
 * then notifies listeners. The normalized value runs from minValue to maxValue whatever the
 * direction; Reversed flips it both when drawing and when reading a pointer, and the two flips
 * must stay in step.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/ui/RectTransformUtility.h"

namespace ui {

using engine::Vector2;

const char* ToString(Slider::Direction d) {
    switch (d) {
        case Slider::Direction::LeftToRight:
            return "LeftToRight";
        case Slider::Direction::RightToLeft:
            return "RightToLeft";
        case Slider::Direction::BottomToTop:
            return "BottomToTop";
        case Slider::Direction::TopToBottom:
            return "TopToBottom";
    }
    // Reached only by a number cast to Direction that matches no enumerator.
    return "";
}

float Slider::ClampValue(float v) const {
    // The limits may be given in either order: minValue 10 and maxValue 0 still clamp to 0..10.
    const float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = engine::Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::nearbyint(v);
    return v;
}

void Slider::SetValue(float v) {
    v = ClampValue(v);
    // Compares after clamping, so dragging on past an end raises no further events.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    // Comes last, so a listener that reads value() already finds the new one.
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = ClampValue(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the slider counts as being at its start.
    if (minValue == maxValue) return 0;
    return engine::Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(engine::Mathf::Lerp(minValue, maxValue, t));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = AxisIndex();
    // Replaces only the coordinate along the slider's axis and keeps the other anchor as it was
    // set up.
    auto with = [axis](Vector2 v, float x) {
        if (axis == 0)
            v.x = x;
        else
            v.y = x;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        // A reversed fill grows from the far edge: at t = 0.25 it spans 0.75 to 1.
        if (Reversed()) {
            amin = with(amin, 1 - t);
            amax = with(amax, 1);
        } else {
            amin = with(amin, 0);
            amax = with(amax, t);
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = Reversed() ? 1 - t : t;
        handle->SetAnchors(with(handle->anchorMin(), at), with(handle->anchorMax(), at));
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    // The area the handle or fill moves in is their parent; the slider itself without them.
    RectTransform* area = nullptr;
    // Anchors are fractions of the parent's rectangle, so measuring the pointer in that same
    // rectangle puts the handle under it.
    if (RectTransform* h = handleRect.Get()) area = RectTransform::Cast(h->parent());
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = RectTransform::Cast(f->parent());
    if (!area) area = rectTransform();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint, local)) return;
    const engine::Rect r = area->rect();
    const int axis = AxisIndex();
    const float len = axis == 0 ? r.width : r.height;
    // An area without length has no positions to tell apart, and dividing by it would be
    // meaningless.
    if (len <= 0) return;
    // With r.x = -50, a width of 200 and local.x = 0, t is 50 / 200 = 0.25; RightToLeft then
    // passes on 0.75.
    float t = ((axis == 0 ? local.x - r.x : local.y - r.y)) / len;
    t = engine::Mathf::Clamp01(t);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // Counts the press even when not interactable, so the matching release finds it.
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    // The public limits, direction and rectangles can change without a redraw, so the anchors are
    // brought up to date here.
    UpdateVisuals();
}

void Slider::Serialize(engine::Fields& f) {
    Selectable::Serialize(f);
    f("fillRect", fillRect);
    f("handleRect", handleRect);
    f("direction", direction);
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("wholeNumbers", wholeNumbers);
    f("value", value_);
    // Must follow the reads of the limits and wholeNumbers, which ClampValue uses. It neither
    // notifies nor redraws.
    if (f.IsReading()) value_ = ClampValue(value_);
}

}  // namespace ui
