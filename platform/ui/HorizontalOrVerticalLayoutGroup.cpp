/*
 * Turns the sizes of a group's children into positions, one axis at a time. ChildSizes measures
 * one child, and Totals folds those sizes into the group's own, which serve both the size queries
 * and the placement. SetLayout places the children on the horizontal axis before the vertical one,
 * so sizes read for the second pass see the widths already set. On the main axis children follow
 * one another; on the other axis each is placed by itself.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/ui/LayoutUtility.h"

namespace ui {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child,
                                                                                   int axis) const {
    Sizes s;
    if (Controls(axis)) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        const engine::Rect r = child->rect();
        // Min equals preferred here, so a shortage of room cannot shrink a child whose size the
        // group does not control.
        s.min = s.preferred = axis == 0 ? r.width : r.height;
    }
    // Raises the value but never lowers it: a child with flexible 3 keeps 3, one with 0 counts as
    // 1.
    if (Expands(axis)) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    const float pad = PaddingOn(axis);
    Sizes t{pad, pad, 0};
    const bool main = axis == MainAxis();
    int n = 0;
    ForEachChild([&](RectTransform* child) {
        const Sizes s = ChildSizes(child, axis);
        if (main) {
            // Padding 10 in all, children of 50 and 30 and spacing 5 give 10 + 55 + 35 = 100, and
            // 95 once the last spacing is taken off below.
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        } else {
            t.min = std::max(t.min, s.min + pad);
            t.preferred = std::max(t.preferred, s.preferred + pad);
            t.flexible = std::max(t.flexible, s.flexible);
        }
        ++n;
    });
    // Each child added a spacing, one more than there are gaps. An empty group added none and
    // stays at its padding.
    if (main && n > 0) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

// Nothing is cached: each query walks the children again, and a controlled child that is itself a
// group walks its own in turn.
float HorizontalOrVerticalLayoutGroup::GetMinSize(int axis) const {
    return Totals(axis).min;
}
float HorizontalOrVerticalLayoutGroup::GetPreferredSize(int axis) const {
    return Totals(axis).preferred;
}
float HorizontalOrVerticalLayoutGroup::GetFlexibleSize(int axis) const {
    return Totals(axis).flexible;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = axis == 0 ? self->rect().width : self->rect().height;
    const float align = AlignmentOn(axis);
    const bool control = Controls(axis);

    if (axis != MainAxis()) {
        const float inner = size - PaddingOn(axis);
        ForEachChild([&](RectTransform* child) {
            const Sizes s = ChildSizes(child, axis);
            // With size 100, inner 90, min 20 and preferred 60, a child gets 60, or 90 if it is
            // flexible. The inner max keeps the upper bound from falling below min, which
            // std::clamp requires.
            const float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its own size and is only shifted within the space worked out for
                // it; a share of 0.5 centres it.
                const float own = axis == 0 ? child->rect().width : child->rect().height;
                SetChildAlongAxis(child, axis, start + (required - own) * align);
            }
        });
        return;
    }

    const Sizes total = Totals(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexShare = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // Without flexible children the whole row moves by the alignment; padding is taken off
        // because StartOffset adds it again. Otherwise the surplus is split by weight: 60 over
        // weights 1 and 2 gives 20 and 40.
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - PaddingOn(axis));
        else
            flexShare = surplus / total.flexible;
    }
    // Short of room, sizes go from preferred towards min.
    float minToPreferred = 0;
    // With totals of min 40 and preferred 100, a size of 70 gives 0.5, so a child of min 20 and
    // preferred 60 gets 40. Below the total min the factor stays 0 and the children run past the
    // edge. The test avoids dividing by zero.
    if (total.min != total.preferred)
        minToPreferred = engine::Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    ForEachChild(
        [&](RectTransform* child) {
            const Sizes s = ChildSizes(child, axis);
            const float slot =
                engine::Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexShare;
            if (control) {
                SetChildAlongAxis(child, axis, pos, slot);
            } else {
                const float own = axis == 0 ? child->rect().width : child->rect().height;
                SetChildAlongAxis(child, axis, pos + (slot - own) * align);
            }
            // Advances by the slot, not by the child's own size, so an uncontrolled child still
            // takes up its share of the free space.
            pos += slot + spacing;
        },
        reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::Serialize(engine::Fields& f) {
    LayoutGroup::Serialize(f);
    f("spacing", spacing);
    f("childForceExpandWidth", childForceExpandWidth);
    f("childForceExpandHeight", childForceExpandHeight);
    f("childControlWidth", childControlWidth);
    f("childControlHeight", childControlHeight);
    f("reverseArrangement", reverseArrangement);
}

}  // namespace ui
