/*
 * Turns the screen's safe rectangle into anchor fractions on its own rect transform. Awake makes
 * sure that transform exists, OnEnable applies the anchors and starts the layout watch, and
 * PollLayoutChange compares the inputs while watched.
 */
#include "platform/ui/SafeArea.h"

#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/ui/RectTransform.h"

namespace ui {

engine::Rect SafeArea::ScreenSafeArea() {
    return engine::Screen::safeArea();
}

void SafeArea::Apply() {
    RectTransform* r = RectTransform::Of(gameObject());
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    if (!r || w <= 0 || h <= 0) return;
    const engine::Rect safe = ScreenSafeArea();
    // On a screen 2000 high with a safe area from 100 to 1900, the y anchors become 0.05 and 0.95.
    // An axis that does not conform spans 0 to 1.
    const engine::Vector2 amin{conformX ? safe.xMin() / w : 0.f, conformY ? safe.yMin() / h : 0.f};
    const engine::Vector2 amax{conformX ? safe.xMax() / w : 1.f, conformY ? safe.yMax() / h : 1.f};
    r->SetAnchors(amin, amax);
    // With no size delta or offset, the rectangle coincides with its anchors.
    r->SetSizeDelta({0, 0});
    r->SetAnchoredPosition({0, 0});
}

void SafeArea::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    f("conformX", conformX);
    f("conformY", conformY);
}

void SafeArea::Awake() {
    RectTransform::Ensure(gameObject());
}

void SafeArea::OnEnable() {
    Apply();
    WatchLayout(true);
}

bool SafeArea::PollLayoutChange() {
    const engine::Rect safe = ScreenSafeArea();
    LayoutKey key;
    // Holds every input Apply reads.
    key << (conformX ? 1.f : 0.f) << (conformY ? 1.f : 0.f) << safe.x << safe.y << safe.width << safe.height
        << static_cast<float>(engine::Screen::width()) << static_cast<float>(engine::Screen::height());
    return KeyChanged(key);
}

}  // namespace ui
