/*
 * Stores an element's size overrides and reports to the layout poll when they change.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/engine/Fields.h"

namespace ui {

void LayoutElement::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("ignoreLayout", ignoreLayout);
    f("minWidth", minWidth);
    f("minHeight", minHeight);
    f("preferredWidth", preferredWidth);
    f("preferredHeight", preferredHeight);
    f("flexibleWidth", flexibleWidth);
    f("flexibleHeight", flexibleHeight);
}

bool LayoutElement::PollLayoutChange() {
    // A setting left out of this key could change without a new layout, so a new field belongs
    // here as well as in Serialize.
    LayoutKey key;
    key << (ignoreLayout ? 1.f : 0.f) << minWidth << minHeight << preferredWidth << preferredHeight
        << flexibleWidth << flexibleHeight;
    return KeyChanged(key);
}

}  // namespace ui
