#pragma once
// Implemented by a component that wants to know when the dragging pointer comes up (sent after its up).
#include "platform/ui/PointerEventData.h"

namespace ui {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
