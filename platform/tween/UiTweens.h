#pragma once
// Tween shortcuts for UI elements. Like the transform shortcuts, each reads its element when the
// tween starts, has the element as target (it dies silently with it), and gives an empty handle
// for a null element.
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace ui

namespace tween {

// The alpha of a graphic's colour, or of a canvas group.
Tween DOFade(ui::Graphic* g, float endAlpha, float duration);
Tween DOFade(ui::CanvasGroup* g, float endAlpha, float duration);
// The whole colour, alpha included.
Tween DOColor(ui::Graphic* g, engine::Color end, float duration);
// The end is clamped to [0, 1].
Tween DOFillAmount(ui::Image* image, float end, float duration);
Tween DOSizeDelta(ui::RectTransform* rt, engine::Vector2 end, float duration);
Tween DOAnchorPos(ui::RectTransform* rt, engine::Vector2 end, float duration);
Tween DOAnchorPosX(ui::RectTransform* rt, float end, float duration);
Tween DOAnchorPosY(ui::RectTransform* rt, float end, float duration);
// A scroll view's normalised position (0 bottom or left, 1 top or right).
Tween DONormalizedPos(ui::ScrollRect* scroll, engine::Vector2 end, float duration);
Tween DOHorizontalNormalizedPos(ui::ScrollRect* scroll, float end, float duration);
Tween DOVerticalNormalizedPos(ui::ScrollRect* scroll, float end, float duration);

}  // namespace tween
