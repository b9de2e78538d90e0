#pragma once
// Draws a sprite at its object's transform. The engine knows a sprite only by name and size (the
// UI module owns sprite assets), so the renderer holds the name, the size in pixels, the pixels per
// unit and the pivot, and gives its bounds in world units.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;      // empty: nothing drawn
    float spriteWidth = 0;   // pixels
    float spriteHeight = 0;  // pixels
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // normalised within the sprite
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    // Enabled, with a sprite, on an object active in the hierarchy.
    bool isVisible() const;

    // The sprite's size in world units before the transform's scale.
    Vector2 SpriteSizeUnits() const;
    // The sprite's rectangle in the object's own space (pivot at the origin; flips mirror it).
    Rect localBounds() const;
    // The axis-aligned world rectangle around the transformed sprite.
    Rect bounds() const;

    void Serialize(Fields& f) override;

private:
    bool enabled_ = true;
};

}  // namespace engine
