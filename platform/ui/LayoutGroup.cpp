/*
 * Does the work the layout groups share: choosing which children take part, turning the alignment
 * into offsets, writing positions to the child rectangles and noticing changes. LaidOut is the
 * filter behind both ForEachChild and the poll, so the children placed and the children watched
 * are picked by the same rule.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"

namespace ui {

// Null tells the caller to pass over the child. Only the child's own active flag is tested, so a
// group under an inactive parent can still be measured.
RectTransform* LayoutGroup::LaidOut(engine::Transform* t) {
    engine::GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroying()) return nullptr;
    RectTransform* r = RectTransform::Cast(t);
    if (!r) return nullptr;
    if (auto* le = UIBehaviour::Find<LayoutElement>(go, UIBehaviour::KIND_LAYOUT_ELEMENT);
        le && le->ignoreLayout)
        return nullptr;
    return r;
}

int LayoutGroup::ChildCount() const {
    int n = 0;
    ForEachChild([&](RectTransform*) { ++n; });
    return n;
}

float LayoutGroup::AlignmentOn(int axis) const {
    return axis == 0 ? HorizontalShare(childAlignment) : VerticalShareFromTop(childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const RectTransform* r = rectTransform();
    const float available = r ? (axis == 0 ? r->rect().width : r->rect().height) : 0.f;
    // In a width of 200 with padding 10 on each side, content of 100 leaves 80; a share of 0.5
    // starts it at 10 + 40 = 50. Content that is too long makes the surplus negative, and any
    // share above 0 then moves the start back, possibly past the edge.
    const float surplus = available - (requiredSpace + PaddingOn(axis));
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // Positions on axis 1 are measured from the top, so they grow downwards.
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    const engine::Rect r = child->rect();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? r.width : r.height);
}

bool LayoutGroup::PollLayoutChange() {
    LayoutKey key;
    key << static_cast<float>(padding.left) << static_cast<float>(padding.right)
        << static_cast<float>(padding.top) << static_cast<float>(padding.bottom)
        << static_cast<float>(childAlignment);
    AddLayoutSettings(key);
    // Kept for later instead of returning at once: the child list must be brought up to date in
    // the same poll, or the next one would report its change again.
    bool changed = KeyChanged(key);
    // Compared in place; the list is remade only when the children changed.
    size_t i = 0;
    bool same = true;
    for (engine::Transform* t : transform()->Children()) {
        if (!LaidOut(t)) continue;
        // Compares position by position, so reordered children count as a change too.
        if (i >= laidChildren_.size() || laidChildren_[i] != t) {
            same = false;
            break;
        }
        ++i;
    }
    // The loop only shows that the current children match the start of the old list. The count
    // catches those gone from the end: A, B, C before and A, B now gives 2 against 3.
    if (same && i == laidChildren_.size()) return changed;
    laidChildren_.clear();
    for (engine::Transform* t : transform()->Children())
        if (LaidOut(t)) laidChildren_.push_back(t);
    return true;
}

void LayoutGroup::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("padding", padding);
    f("childAlignment", childAlignment);
}

void LayoutGroup::OnEnable() {
    WatchLayout(true);
    for (engine::Transform* t : transform()->Children()) Graphic::RefreshLayoutWatches(t->gameObject());
}

void LayoutGroup::OnDisable() {
    WatchLayout(false);
    for (engine::Transform* t : transform()->Children()) Graphic::RefreshLayoutWatches(t->gameObject(), this);
}

void LayoutGroup::Awake() {
    // Placement reads the group's own rectangle, so it has to exist before the first layout.
    RectTransform::Ensure(gameObject());
}

}  // namespace ui
