#pragma once
// Implemented by a component that wants to know when the pointer comes up over the object it went down on,
// without a drag.
#include "platform/ui/PointerEventData.h"

namespace ui {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace ui
