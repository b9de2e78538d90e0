#pragma once
// Implemented by a component that wants to know when the pointer went down on an object that can be dragged.
#include "platform/ui/PointerEventData.h"

namespace ui {

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
