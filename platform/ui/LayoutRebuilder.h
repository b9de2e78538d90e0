#pragma once
// Rebuilds the layout of a subtree at once: safe areas (parents first), content size fitters
// (children first, so a fitter sees its children's final sizes) and layout groups (parents
// first, so a group's children lay out inside their final rectangles).
namespace ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // The same; returns how many content size fitters it applied.
    static int Rebuild(RectTransform* root);
};

}  // namespace ui
