/*
 * Keeps an interface image as large on screen as a given area of the world. Init stores the camera
 * and the world size, and RefreshSize, run at start and on every update, converts that size again
 * so the bar follows the zoom. Position is separate: the owner sets it through SetWorldPosition.
 */
#include "game/CensorRect/CensorRect.h"

#include <cmath>

#include "game/Utils/UiWorldPlacement.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

void CensorRect::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("groupContent", groupContent)("imgRect", imgRect)("camWorld", camWorld)("sizeWorld", sizeWorld);
}

void CensorRect::Init(engine::Camera* cam, float widthWorld, float heightWorld) {
    camWorld = cam;
    sizeWorld = {widthWorld, heightWorld};
}

void CensorRect::SetWorldPosition(engine::Vector3 worldPos) {
    UiWorldPlacement::PlaceOver(transform(), camWorld.Get(), worldPos);
}

void CensorRect::AnimateDisappear(const std::function<void()>& completionAction) {
    // The action runs before this method returns, so callers must be ready for it during the call.
    if (completionAction) completionAction();
}

void CensorRect::RefreshSize() {
    ui::Image* image = imgRect.Get();
    if (!image) return;
    const engine::Transform* parent = transform()->parent();
    const engine::Camera* cam = camWorld.Get();
    // Subtracting two converted points cancels the camera's offset and leaves the extent. Points
    // (10, 20) and (110, -30) give 100 by 50; fabs covers a flipped axis.
    const engine::Vector3 a = UiWorldPlacement::ToParentLocal(cam, parent, {0, 0, 0});
    const engine::Vector3 b = UiWorldPlacement::ToParentLocal(cam, parent, {sizeWorld.x, sizeWorld.y, 0});
    const engine::Vector2 size{std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (auto* rect = dynamic_cast<ui::RectTransform*>(image->transform()); rect && rect->sizeDelta() != size)
        rect->SetSizeDelta(size);
}

}  // namespace game
