#pragma once
// Implemented by a component that follows each move of a pointer dragging the object (after its begin drag).
#include "platform/ui/PointerEventData.h"

namespace ui {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
