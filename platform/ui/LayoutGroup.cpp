#include "platform/ui/LayoutGroup.h"

#include "platform/engine/Fields.h"
#include "platform/ui/LayoutElement.h"

namespace ui {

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
    const float surplus = available - (requiredSpace + PaddingOn(axis));
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    const engine::Rect r = child->rect();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? r.width : r.height);
}

void LayoutGroup::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("padding", padding);
    f("childAlignment", childAlignment);
}

void LayoutGroup::Awake() {
    RectTransform::Ensure(gameObject());
}

}  // namespace ui
