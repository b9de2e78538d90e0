/*
 * Works out whether a sprite shows and what area it covers. The pixel size becomes a size in
 * units, then a rectangle around the pivot, then an axis-aligned world box through the object's
 * matrix. Nothing is cached, so each call follows the current fields and transform.
 */
#include "platform/engine/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

bool SpriteRenderer::isVisible() const {
    return enabled_ && !sprite.empty() && gameObject() && gameObject()->activeInHierarchy();
}

Vector2 SpriteRenderer::SpriteSizeUnits() const {
    // Keeps the division valid: a density of zero or less gives a zero size, and the bounds shrink
    // to the pivot point.
    if (pixelsPerUnit <= 0) return {};
    return {spriteWidth / pixelsPerUnit, spriteHeight / pixelsPerUnit};
}

Rect SpriteRenderer::localBounds() const {
    const Vector2 size = SpriteSizeUnits();
    // A flip mirrors the sprite about the pivot.
    const float px = flipX ? 1 - pivot.x : pivot.x;
    const float py = flipY ? 1 - pivot.y : pivot.y;
    // With 200 pixels at 100 per unit and pivot x 0.25, the left edge is at -0.5; flipX makes the
    // pivot 0.75 and the edge -1.5.
    return {-px * size.x, -py * size.y, size.x, size.y};
}

Rect SpriteRenderer::bounds() const {
    const Rect local = localBounds();
    const Affine2D m = transform()->localToWorldMatrix();
    // All four corners are needed, since rotation or a negative scale can make a different one the
    // extreme.
    const Vector3 corners[] = {m.Point({local.xMin(), local.yMin()}), m.Point({local.xMax(), local.yMin()}),
                               m.Point({local.xMin(), local.yMax()}), m.Point({local.xMax(), local.yMax()})};
    float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
    for (const Vector3& c : corners) {
        xmin = std::min(xmin, c.x);
        xmax = std::max(xmax, c.x);
        ymin = std::min(ymin, c.y);
        ymax = std::max(ymax, c.y);
    }
    return Rect::MinMax(xmin, ymin, xmax, ymax);
}

void SpriteRenderer::Serialize(Fields& f) {
    Component::Serialize(f);
    f("enabled", enabled_)("sprite", sprite)("spriteWidth", spriteWidth)("spriteHeight", spriteHeight);
    f("pixelsPerUnit", pixelsPerUnit)("pivot", pivot)("color", color)("flipX", flipX)("flipY", flipY);
    f("sortingOrder", sortingOrder)("sortingLayerName", sortingLayerName);
}

}  // namespace engine
