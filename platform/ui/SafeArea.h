#pragma once
// Keeps its rectangle on the screen's safe area (engine::Screen::safeArea(), pixels from the
// bottom-left), by anchors, so it follows any canvas scale. Its parent must cover the whole
// screen (a root canvas or a full-screen panel under one).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class SafeArea : public UIBehaviour {
public:
    uint32_t UiKinds() const override { return KIND_SAFE_AREA; }
    bool conformX = true;
    bool conformY = true;

    // The screen's safe rectangle, in pixels.
    static engine::Rect ScreenSafeArea();
    void Apply();
    void Serialize(engine::Fields& f) override;
    // The screen's safe area and size are inputs too.
    bool PollLayoutChange() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { WatchLayout(false); }
};

}  // namespace ui
