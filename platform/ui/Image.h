#pragma once
// A sprite on a canvas, optionally filled in part (progress bars, timers).
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class Image : public Graphic {
public:
    uint32_t UiKinds() const override { return KIND_GRAPHIC | KIND_IMAGE; }
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    engine::Ref<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // read clamped to [0, 1]
    bool fillClockwise = true;
    int fillOrigin = 0;
    bool preserveAspect = false;

    float ClampedFillAmount() const;
    // Sizes the rectangle to the sprite's pixels at the canvas's reference pixels per unit.
    void SetNativeSize();
    // The sprite's size in canvas units, or zero without a sprite.
    engine::Vector2 NativeSize() const;

    void Serialize(engine::Fields& f) override;
    bool PollLayoutChange() override;

private:
    // The sprite and its size as the last poll saw them.
    const Sprite* laidSprite_ = nullptr;
    engine::Vector3 laidSpriteSize_{};
};

const char* ToString(Image::Type t);
const char* ToString(Image::FillMethod m);

}  // namespace ui
