/*
 * Serializes the mask's setting and makes sure its object has the rectangle that clipping needs.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/Fields.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void Mask::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("showMaskGraphic", showMaskGraphic);
}

void Mask::Awake() {
    RectTransform::Ensure(gameObject());
}

}  // namespace ui
