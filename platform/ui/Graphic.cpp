/*
 * Gives a drawn element its rectangle and ties its layout watching to being enabled. Awake ensures
 * the rectangle; the accessors look up the rectangle and canvas on each call instead of holding
 * pointers.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace ui {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return Canvas::Nearest(gameObject());
}

// An object without a rectangle contains no point.
bool Graphic::ContainsScreenPoint(engine::Vector2 p) const {
    RectTransform* r = rectTransform();
    return r && RectTransformUtility::RectangleContainsScreenPoint(r, p);
}

void Graphic::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("color", color);
    f("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

void Graphic::OnEnable() {
    WatchLayout(true);
}

void Graphic::OnDisable() {
    WatchLayout(false);
}

}  // namespace ui
