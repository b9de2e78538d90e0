#pragma once
// Children in a row, left to right.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace ui
