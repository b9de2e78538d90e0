#pragma once
// Throwing one item away: hit by that item when it is dragged far enough from its place or out of
// the level's rectangle shrunk by SIDE_BORDER_THRESHOLD on every side.
#include <string>

#include "game/Common/DragItemGame/IDragTarget.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace game {

class DraggableItem;

class DiscardDragTarget : public IDragTarget {
public:
    static constexpr float SIDE_BORDER_THRESHOLD = 100;
    static constexpr float DRAG_MIN_DISTANCE = 200;

    DiscardDragTarget(ui::RectTransform* playableArea, DraggableItem* dragItem);

    bool Hit(DraggableItem* origItem, VisualDraggingItem* dragProxy) override;
    engine::Vector3 GetTutorTargetPosition() override;
    std::string GetName() override;

    // The inset playable rectangle in world units (min corner, max corner).
    engine::Rect InsetRect() const;
    float DragMinDistanceWorldSpace() const { return dragMinDistanceWorldSpace_; }
    DraggableItem* Item() const { return dragItem_; }

private:
    engine::Ref<ui::RectTransform> playableArea_;
    DraggableItem* dragItem_;
    float dragMinDistanceWorldSpace_;
};

}  // namespace game
