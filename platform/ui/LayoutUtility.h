#pragma once
// The sizes an element asks a layout for, per axis (0 horizontal, 1 vertical): a LayoutElement's
// values first, else a layout group's from its children, else a text's or an image's content,
// else 0 (flexible: 0).
namespace ui {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
};

}  // namespace ui
