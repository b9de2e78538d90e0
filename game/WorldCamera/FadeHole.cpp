/*
 * Scales a hole and arranges four side pieces around it to match an animated opening factor. Awake
 * must come first, as it measures the side sprites and gathers the renderers that are later
 * switched and coloured together. Refresh then runs in each LateUpdate, hiding everything near
 * full opening and otherwise resizing the hole, applying the colour and moving the sides to its
 * edge.
 */
#include "game/WorldCamera/FadeHole.h"

#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace game {

void FadeHole::SideFill::Serialize(engine::Fields& f) {
    f("renderer", renderer);
}

void FadeHole::SideFill::Setup(float sidePieceSize, engine::Vector2 direction, bool matchingHeight) {
    sideSize_ = sidePieceSize;
    positionFactor_ = direction;
    isMatchingHeight_ = matchingHeight;
    engine::SpriteRenderer* r = renderer.Get();
    if (!r) return;
    // A sprite 200 pixels wide at 100 pixels per unit measures 2 units, so a side size of 100
    // needs scale 50. Without usable sizes the measure stays at its default 1, which keeps the
    // divisions valid.
    if (r->spriteWidth > 0 && r->pixelsPerUnit > 0) spriteSize_ = r->spriteWidth / r->pixelsPerUnit;
    const float s = sideSize_ / spriteSize_;
    r->transform()->SetLocalScale({s, s, 1});
}

void FadeHole::SideFill::Place(float inner) {
    engine::SpriteRenderer* r = renderer.Get();
    if (!r) return;
    engine::Transform* t = r->transform();
    // The piece is centred half its size beyond the edge: with size 100 and inner 10 the centre is
    // at 60 and the piece spans 10 to 110.
    const float distance = sideSize_ * 0.5f + inner;
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({positionFactor_.x * distance, positionFactor_.y * distance, p.z});
    if (isMatchingHeight_) {
        const engine::Vector3 s = t->localScale();
        // The east and west pieces stretch only over the hole's height, twice inner; north and
        // south cover what lies above and below. The sprite's width serves as its height here, so
        // the art has to be square.
        t->SetLocalScale({s.x, 2 * inner / spriteSize_, s.z});
    }
}

void FadeHole::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("hole", hole)("holeSpriteRenders", holeSpriteRenders);
    f("sideN", sideN)("sideE", sideE)("sideS", sideS)("sideW", sideW);
    f("origHoleSize", origHoleSize)("sidePieceSize", sidePieceSize)("sideInset", sideInset);
    f("holeSizeMax", holeSizeMax)("color", color)("holeSizeFactor", holeSizeFactor);
}

void FadeHole::Awake() {
    sideN.Setup(sidePieceSize, {0, 1}, false);
    sideE.Setup(sidePieceSize, {1, 0}, true);
    sideS.Setup(sidePieceSize, {0, -1}, false);
    sideW.Setup(sidePieceSize, {-1, 0}, true);
    renderers_ = holeSpriteRenders;
    for (SideFill* side : {&sideN, &sideE, &sideS, &sideW}) renderers_.push_back(side->renderer);
    // The flag is set to true first so that the call below gets past its early return and really
    // disables the renderers, whatever state the scene gave them.
    areRenderersEnabled_ = true;
    SetRenderersEnabled(false);
}

void FadeHole::SetRenderersEnabled(bool enabled) {
    if (areRenderersEnabled_ == enabled) return;
    areRenderersEnabled_ = enabled;
    for (const auto& r : renderers_)
        if (engine::SpriteRenderer* sr = r.Get()) sr->SetEnabled(enabled);
}

void FadeHole::Refresh() {
    isDirty_ = false;
    // The test works on both sides of 1, so a factor slightly above it also hides the overlay,
    // while 0.98 still shows it.
    if (std::fabs(holeSizeFactor - 1.f) < OPEN_EPSILON) {
        SetRenderersEnabled(false);
        return;
    }
    SetRenderersEnabled(true);
    const float holeSize = HoleSize();
    if (engine::Transform* h = hole.Get()) {
        // The scale is relative to the art's own size: factor 0.5 gives a hole size of 11.5, and
        // 11.5 / 5.12 is about 2.25.
        const float s = holeSize / origHoleSize;
        h->SetLocalScale({s, s, 0});
    }
    for (const auto& r : renderers_)
        if (engine::SpriteRenderer* sr = r.Get()) sr->color = color;
    // The inset pulls the sides slightly over the hole art so no gap shows at the seam. At factor
    // 0, inner is -0.01 and opposite pieces overlap at the centre.
    const float inner = holeSize - sideInset;
    for (SideFill* side : {&sideN, &sideE, &sideS, &sideW}) side->Place(inner);
}

}  // namespace game
