/*
 * Ties an image's size to its sprite. NativeSize converts sprite pixels to canvas units,
 * SetNativeSize writes the result to the rectangle on request, and PollLayoutChange reports when
 * the sprite or its dimensions differ from the last poll.
 */
#include "platform/ui/Image.h"

#include "platform/engine/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace ui {

const char* ToString(Image::Type t) {
    switch (t) {
        case Image::Type::Simple:
            return "Simple";
        case Image::Type::Sliced:
            return "Sliced";
        case Image::Type::Tiled:
            return "Tiled";
        case Image::Type::Filled:
            return "Filled";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

const char* ToString(Image::FillMethod m) {
    switch (m) {
        case Image::FillMethod::Horizontal:
            return "Horizontal";
        case Image::FillMethod::Vertical:
            return "Vertical";
        case Image::FillMethod::Radial90:
            return "Radial90";
        case Image::FillMethod::Radial180:
            return "Radial180";
        case Image::FillMethod::Radial360:
            return "Radial360";
    }
    return "";
}

float Image::ClampedFillAmount() const {
    return engine::Mathf::Clamp01(fillAmount);
}

engine::Vector2 Image::NativeSize() const {
    const Sprite* s = sprite.Get();
    if (!s) return {};
    // Used when there is no canvas, or its root has no CanvasScaler.
    float refPpu = 100;
    if (Canvas* c = canvas())
        if (auto* scaler = c->rootCanvas()->GetComponent<CanvasScaler>())
            refPpu = scaler->referencePixelsPerUnit;
    // With a reference of 100 and a sprite of 200 pixels per unit, k is 0.5 and a sprite 64 pixels
    // wide measures 32 units. A zero or negative sprite value falls back to 100, which keeps the
    // division valid.
    const float k = refPpu / (s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.f);
    return {s->width * k, s->height * k};
}

void Image::SetNativeSize() {
    // Without a sprite the rectangle keeps its size instead of collapsing to zero.
    if (!sprite) return;
    RectTransform* r = RectTransform::Ensure(gameObject());
    const engine::Vector2 size = NativeSize();
    // With both anchors at one point, the size delta is the size itself and not an addition to a
    // stretched span.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta(size);
}

void Image::Serialize(engine::Fields& f) {
    Graphic::Serialize(f);
    f("sprite", sprite);
    // "type" names the component in content documents.
    f("imageType", type);
    f("fillMethod", fillMethod);
    f("fillAmount", fillAmount);
    f("fillClockwise", fillClockwise);
    f("fillOrigin", fillOrigin);
    f("preserveAspect", preserveAspect);
}

bool Image::PollLayoutChange() {
    // The native size follows the sprite; the canvas's pixels per unit are read when it changes.
    const Sprite* s = sprite.Get();
    const engine::Vector3 spriteSize =
        s ? engine::Vector3{s->width, s->height, s->pixelsPerUnit} : engine::Vector3{};
    // The dimensions are compared as well as the pointer, since the same sprite can change size.
    // laidSprite_ is only compared, never dereferenced. A first poll without a sprite reports no
    // change.
    if (s == laidSprite_ && spriteSize == laidSpriteSize_) return false;
    laidSprite_ = s;
    laidSpriteSize_ = spriteSize;
    return true;
}

}  // namespace ui
