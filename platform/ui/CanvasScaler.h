#pragma once
// Scales a root canvas with the screen: a constant factor, or the screen size against a
// reference resolution (matching width, height or a blend of both in log space, expanding or
// shrinking).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    engine::Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    float referencePixelsPerUnit = 100;

    // Screen pixels per canvas unit for a screen of that size.
    float ScaleFactorFor(engine::Vector2 screenSize) const;
    void Serialize(engine::Fields& f) override;
};

const char* ToString(CanvasScaler::ScaleMode m);
const char* ToString(CanvasScaler::ScreenMatchMode m);

}  // namespace ui
