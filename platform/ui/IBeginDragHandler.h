#pragma once
// Implemented by a component that wants to know when the pointer that went down on the object moved past the
// drag threshold.
#include "platform/ui/PointerEventData.h"

namespace ui {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
