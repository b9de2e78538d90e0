#pragma once
// Padding inside a layout group, in the group's own units.
#include "platform/engine/Fields.h"

namespace ui {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void Serialize(engine::Fields& f) {
        f("left", left);
        f("right", right);
        f("top", top);
        f("bottom", bottom);
    }
};

}  // namespace ui
