/*
 * Works out how much room an element wants by asking its components in a fixed order. PartsOf
 * gathers the candidates, and each query takes the first one with an answer. A group answers from
 * its children, which can lead back here, so one query may descend through a whole tree of nested
 * groups. A null rectangle gives 0.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ui {

namespace {
// The layout-relevant parts of an element, found in one pass.
struct Parts {
    LayoutElement* element = nullptr;
    LayoutGroup* group = nullptr;
    Text* text = nullptr;
    Image* image = nullptr;
};

Parts PartsOf(const RectTransform* rect) {
    Parts p;
    const auto& comps = rect->gameObject()->Components();
    for (size_t i = 1; i < comps.size(); ++i) {
        UIBehaviour* u = UIBehaviour::Of(comps[i].get());
        // A disabled component counts as absent, so a switched-off LayoutElement overrides
        // nothing.
        if (!u || u->IsDestroying() || !u->enabled()) continue;
        const uint32_t k = u->UiKinds();
        // The kinds are bits and one component may carry several, hence separate tests without
        // else. The first component of each kind wins.
        if ((k & UIBehaviour::KIND_LAYOUT_ELEMENT) && !p.element) p.element = static_cast<LayoutElement*>(u);
        if ((k & UIBehaviour::KIND_LAYOUT_GROUP) && !p.group) p.group = static_cast<LayoutGroup*>(u);
        if ((k & UIBehaviour::KIND_TEXT) && !p.text) p.text = static_cast<Text*>(u);
        if ((k & UIBehaviour::KIND_IMAGE) && !p.image) p.image = static_cast<Image*>(u);
    }
    return p;
}

float MinOf(const Parts& p, int axis) {
    if (p.element) {
        const float v = axis == 0 ? p.element->minWidth : p.element->minHeight;
        // Zero is a real override: a minWidth of 0 hides the group's own minimum, while -1 lets it
        // through.
        if (v >= 0) return v;
    }
    return p.group ? p.group->GetMinSize(axis) : 0.f;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return rect ? MinOf(PartsOf(rect), axis) : 0.f;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (!rect) return 0;
    const Parts p = PartsOf(rect);
    const float min = MinOf(p, axis);
    if (p.element) {
        const float v = axis == 0 ? p.element->preferredWidth : p.element->preferredHeight;
        // The minimum wins over a smaller preferred size: min 80 with preferred 50 gives 80.
        // Layout groups rely on preferred never being below min.
        if (v >= 0) return std::max(min, v);
    }
    float pref = 0;
    // Only one source is used, even if it gives 0: an object with both a group and an image
    // ignores the image's size.
    if (p.group)
        pref = p.group->GetPreferredSize(axis);
    else if (p.text)
        pref = axis == 0 ? p.text->PreferredWidth() : p.text->PreferredHeight();
    else if (p.image)
        pref = axis == 0 ? p.image->NativeSize().x : p.image->NativeSize().y;
    return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    if (!rect) return 0;
    const Parts p = PartsOf(rect);
    if (p.element) {
        const float v = axis == 0 ? p.element->flexibleWidth : p.element->flexibleHeight;
        // An explicit 0 keeps a nested group from passing on the flexible size of its children.
        if (v >= 0) return v;
    }
    return p.group ? p.group->GetFlexibleSize(axis) : 0.f;
}

}  // namespace ui
