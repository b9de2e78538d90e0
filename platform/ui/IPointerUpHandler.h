#pragma once
// Implemented by a component that wants to know when the pointer that went down on the object comes up,
// wherever it is.
#include "platform/ui/PointerEventData.h"

namespace ui {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace ui
