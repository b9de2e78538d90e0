/*
 * Resizes an object's own rectangle to the size its content reports, one axis at a time. Awake
 * makes sure the rectangle exists, Apply measures and writes it, and PollLayoutChange reports a
 * changed fit mode.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/Fields.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

const char* ToString(ContentSizeFitter::FitMode m) {
    switch (m) {
        case ContentSizeFitter::FitMode::Unconstrained:
            return "Unconstrained";
        case ContentSizeFitter::FitMode::MinSize:
            return "MinSize";
        case ContentSizeFitter::FitMode::PreferredSize:
            return "PreferredSize";
    }
    return "";
}

void ContentSizeFitter::Apply() {
    RectTransform* r = RectTransform::Of(gameObject());
    if (!r) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    // Width goes first, so a height that depends on width, as a flexible grid's does, is measured
    // against the new width. The axis number doubles as the RectTransform::Axis value.
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(r, axis)
                                                           : LayoutUtility::GetPreferredSize(r, axis);
        r->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    }
}

void ContentSizeFitter::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("horizontalFit", horizontalFit);
    f("verticalFit", verticalFit);
}

void ContentSizeFitter::Awake() {
    RectTransform::Ensure(gameObject());
}

// The modes are public fields with no setter, so a change is found by comparing keys.
bool ContentSizeFitter::PollLayoutChange() {
    LayoutKey key;
    key << static_cast<float>(horizontalFit) << static_cast<float>(verticalFit);
    return KeyChanged(key);
}

}  // namespace ui
