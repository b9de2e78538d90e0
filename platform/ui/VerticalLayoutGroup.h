#pragma once
// Children in a column, top to bottom.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace ui
