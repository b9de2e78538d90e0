/*
 * Decides whether one particular item has been thrown away, and supplies a point to drag it to for
 * the tutorial. Both answers use the same inset rectangle, computed afresh from the playable area
 * on each call, while the minimum drag distance is converted to world units once, in the
 * constructor.
 */
#include "game/Common/DragItemGame/DiscardDragTarget.h"

#include <cmath>

#include "game/Common/DragItemGame/DraggableItem.h"
#include "game/Common/DragItemGame/VisualDraggingItem.h"
#include "platform/engine/GameObject.h"

namespace game {

using engine::Vector3;

// TransformVector applies the area's scale but not its position: at a uniform scale of 0.5 without
// rotation, 200 becomes 100. A later change of scale does not update the stored distance.
DiscardDragTarget::DiscardDragTarget(ui::RectTransform* playableArea, DraggableItem* dragItem)
    : playableArea_(playableArea),
      dragItem_(dragItem),
      dragMinDistanceWorldSpace_(playableArea ? playableArea->TransformVector({DRAG_MIN_DISTANCE, 0, 0}).x
                                              : 0) {}

// Insets in local units, then transforms two opposite corners. A local rectangle at (0, 0) sized
// 1000 by 800 becomes (100, 100) to (900, 700) before the transform.
engine::Rect DiscardDragTarget::InsetRect() const {
    if (!playableArea_) return {};
    const engine::Rect r = playableArea_->rect();
    const Vector3 a =
        playableArea_->TransformPoint({r.x + SIDE_BORDER_THRESHOLD, r.y + SIDE_BORDER_THRESHOLD, 0});
    const Vector3 b = playableArea_->TransformPoint(
        {r.x + SIDE_BORDER_THRESHOLD + (r.width - 2 * SIDE_BORDER_THRESHOLD),
         r.y + SIDE_BORDER_THRESHOLD + (r.height - 2 * SIDE_BORDER_THRESHOLD), 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool DiscardDragTarget::Hit(DraggableItem* origItem, VisualDraggingItem* dragProxy) {
    if (origItem != dragItem_ || !dragProxy) return false;
    const Vector3 p = dragProxy->transform()->position();
    const Vector3 item = origItem->transform()->position();
    // Distance alone is enough for a hit, even well inside the rectangle.
    if (Vector3::Distance(p, item) > dragMinDistanceWorldSpace_) return true;
    const engine::Rect r = InsetRect();
    // The minimum edges count as inside and the maximum edges as outside.
    const bool inside = r.xMin() <= p.x && p.x < r.xMax() && r.yMin() <= p.y && p.y < r.yMax();
    return !inside;
}

Vector3 DiscardDragTarget::GetTutorTargetPosition() {
    const Vector3 item = dragItem_->transform()->position();
    const engine::Rect r = InsetRect();
    // Picks the nearer side edge, keeping the item's height: with edges at 100 and 900, an item at
    // 300 goes to 100, and one at exactly 500 goes to 900.
    const float edgeX = item.x < r.x + r.width / 2 ? r.xMin() : r.xMax();
    const Vector3 p{edgeX, item.y, 0};
    const float d = Vector3::Distance(item, p);
    if (d >= DRAG_MIN_DISTANCE) return p;
    // Keeps the division below away from a zero distance.
    if (d < 0.00001f) return item;
    return item + (p - item) * (DRAG_MIN_DISTANCE / d);
}

std::string DiscardDragTarget::GetName() {
    return "DiscardTarget(" + dragItem_->gameObject()->name() + ")";
}

}  // namespace game
