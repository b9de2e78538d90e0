#pragma once
// Implemented by a component that wants to know when the pointer goes down over the object (or a child
// without a handler).
#include "platform/ui/PointerEventData.h"

namespace ui {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace ui
