#pragma once
// Base of the layout groups: they place (and may size) their active children that do not
// ignore layout, in child order, anchoring each to the group's top-left corner. The UI system
// lays a group out again when its settings or children change (polled) or a child's rectangle
// does, at the end of the frame and before routing input; LayoutRebuilder lays it out at once.
// Axes are 0 (horizontal) and 1 (vertical).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class LayoutGroup : public UIBehaviour {
public:
    uint32_t UiKinds() const override { return KIND_LAYOUT_GROUP; }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }

    // What the group asks of its own parent, from its children.
    virtual float GetMinSize(int axis) const = 0;
    virtual float GetPreferredSize(int axis) const = 0;
    virtual float GetFlexibleSize(int axis) const = 0;
    // Places the children now.
    virtual void SetLayout() = 0;

    void Serialize(engine::Fields& f) override;
    // Settings, and which children it lays out in which order.
    bool PollLayoutChange() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The derived group's own settings, after the shared ones.
    virtual void AddLayoutSettings(LayoutKey& key) const = 0;

    // Visits the children the layout arranges, in order (reversed when asked).
    template <typename F>
    void ForEachChild(F&& f, bool reversed = false) const {
        const auto& kids = transform()->Children();
        const size_t n = kids.size();
        for (size_t k = 0; k < n; ++k) {
            engine::Transform* t = kids[reversed ? n - 1 - k : k];
            if (RectTransform* r = LaidOut(t)) f(r);
        }
    }
    int ChildCount() const;
    float PaddingOn(int axis) const {
        return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    }
    // Where content `requiredSpace` long (without padding) starts on the axis, from the aligned side.
    float StartOffset(int axis, float requiredSpace) const;
    float AlignmentOn(int axis) const;
    // Puts the child `pos` from the group's left (axis 0) or top (axis 1) edge, `size` long.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

private:
    static RectTransform* LaidOut(engine::Transform* t);

    std::vector<const engine::Transform*> laidChildren_;  // as the last poll saw them
};

}  // namespace ui
