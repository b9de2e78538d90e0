/*
 * Names the nine anchors and splits an anchor's number into column and row. Both shares depend on
 * the enumerators staying in row order, three to a row.
 */
#include "platform/ui/TextAnchor.h"

namespace ui {

const char* ToString(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
            return "UpperLeft";
        case TextAnchor::UpperCenter:
            return "UpperCenter";
        case TextAnchor::UpperRight:
            return "UpperRight";
        case TextAnchor::MiddleLeft:
            return "MiddleLeft";
        case TextAnchor::MiddleCenter:
            return "MiddleCenter";
        case TextAnchor::MiddleRight:
            return "MiddleRight";
        case TextAnchor::LowerLeft:
            return "LowerLeft";
        case TextAnchor::LowerCenter:
            return "LowerCenter";
        case TextAnchor::LowerRight:
            return "LowerRight";
    }
    return "";
}

float HorizontalShare(TextAnchor a) {
    // The remainder is the column: MiddleRight is 5, 5 % 3 = 2, which gives 1.
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}

float VerticalShareFromTop(TextAnchor a) {
    // Integer division gives the row: for MiddleRight, 5 / 3 = 1, which gives 0.5.
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace ui
