/*
 * Turns a screen size into the number of pixels per canvas unit. The constant mode returns its
 * factor untouched; otherwise the match mode reduces the two screen-to-reference ratios to one.
 * The result depends only on the argument and the public fields.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"

namespace ui {

const char* ToString(CanvasScaler::ScaleMode m) {
    return m == CanvasScaler::ScaleMode::ConstantPixelSize ? "ConstantPixelSize" : "ScaleWithScreenSize";
}

const char* ToString(CanvasScaler::ScreenMatchMode m) {
    switch (m) {
        case CanvasScaler::ScreenMatchMode::MatchWidthOrHeight:
            return "MatchWidthOrHeight";
        case CanvasScaler::ScreenMatchMode::Expand:
            return "Expand";
        case CanvasScaler::ScreenMatchMode::Shrink:
            return "Shrink";
    }
    return "";
}

float CanvasScaler::ScaleFactorFor(engine::Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // The ratios and their logarithms need positive sizes, so an empty screen or reference falls
    // back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float rx = screen.x / referenceResolution.x;
    const float ry = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending in log space keeps a 0.5 match symmetric between doubling and halving.
            const float t = engine::Mathf::Clamp01(matchWidthOrHeight);
            // A 1600x300 screen against 800x600 gives ratios 2 and 0.5; t = 0.5 averages the logs
            // 1 and -1 to 0, so the scale is 1.
            return std::exp2(std::log2(rx) * (1 - t) + std::log2(ry) * t);
        }
        // The smaller ratio keeps the whole reference area on screen: 1600x600 against 800x600
        // gives 1 here and 2 for Shrink.
        case ScreenMatchMode::Expand:
            return std::min(rx, ry);
        case ScreenMatchMode::Shrink:
            return std::max(rx, ry);
    }
    return 1;
}

void CanvasScaler::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("uiScaleMode", uiScaleMode);
    f("scaleFactor", scaleFactor);
    f("referenceResolution", referenceResolution);
    f("screenMatchMode", screenMatchMode);
    f("matchWidthOrHeight", matchWidthOrHeight);
    f("referencePixelsPerUnit", referencePixelsPerUnit);
}

}  // namespace ui
