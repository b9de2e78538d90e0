#pragma once
// A place an item can be dropped on: a target object touched by the drag proxy, or the discard
// zone of one item.
#include <string>

#include "platform/engine/Math.h"

namespace game {

class DraggableItem;
class VisualDraggingItem;

class IDragTarget {
public:
    virtual ~IDragTarget() = default;
    virtual bool Hit(DraggableItem* origItem, VisualDraggingItem* dragProxy) = 0;
    // Where the hint animation and a simulated drop put the item.
    virtual engine::Vector3 GetTutorTargetPosition() = 0;
    virtual std::string GetName() = 0;
};

}  // namespace game
