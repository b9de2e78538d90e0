#pragma once
// Conversions between screen points and rectangles. Every canvas here is a screen-space
// overlay, so a screen point is a world point (z taken from the rectangle) and no camera is
// involved.
#include "platform/engine/Math.h"

namespace ui {

class RectTransform;

class RectTransformUtility {
public:
    // The point in the rectangle's own units (pivot at the origin); false when the rectangle is
    // degenerate (zero scale).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, engine::Vector2 screenPoint,
                                                   engine::Vector2& localPoint);
    // The world point on the rectangle's plane under a screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, engine::Vector2 screenPoint,
                                                   engine::Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, engine::Vector2 screenPoint);
    static engine::Vector2 WorldToScreenPoint(engine::Vector3 world) { return {world.x, world.y}; }
};

}  // namespace ui
