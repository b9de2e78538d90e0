#pragma once
// Where text sits in its rectangle and where a layout group puts its children.
namespace ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
const char* ToString(TextAnchor a);

// Share of free space left of the item: 0 left, 0.5 centre, 1 right.
float HorizontalShare(TextAnchor a);
// Share of free space above the item: 0 upper, 0.5 middle, 1 lower.
float VerticalShareFromTop(TextAnchor a);

}  // namespace ui
