#pragma once
// A row or a column of children with spacing between them. Without control of the child size
// a child keeps its size on that axis; with it, the child is sized from its min, preferred and
// flexible sizes (LayoutUtility). Force expand hands free space to the children (each counts
// as flexible 1 at least); without flexible children the row sits by childAlignment.
#include "platform/ui/LayoutGroup.h"

namespace ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    float GetMinSize(int axis) const override;
    float GetPreferredSize(int axis) const override;
    float GetFlexibleSize(int axis) const override;
    void SetLayout() override;
    void Serialize(engine::Fields& f) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical_(isVertical) {}
    void AddLayoutSettings(LayoutKey& key) const override {
        key << spacing << (childForceExpandWidth ? 1.f : 0.f) << (childForceExpandHeight ? 1.f : 0.f)
            << (childControlWidth ? 1.f : 0.f) << (childControlHeight ? 1.f : 0.f)
            << (reverseArrangement ? 1.f : 0.f);
    }

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(const RectTransform* child, int axis) const;
    Sizes Totals(int axis) const;
    void SetChildrenAlongAxis(int axis);
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    int MainAxis() const { return isVertical_ ? 1 : 0; }

    bool isVertical_;
};

}  // namespace ui
