/*
 * Builds each UI tween from a getter and a setter for one property, handed to Shortcut with the
 * element, the end value and the duration. The lambdas capture nothing and receive the element by
 * reference, so they keep no pointer of their own to it. The single-axis position tweens rebuild
 * the whole vector at each step.
 */
#include "platform/tween/UiTweens.h"

#include <algorithm>

#include "platform/tween/Shortcut.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace tween {

using detail::Shortcut;
using engine::Color;
using engine::Vector2;

// Writes the alpha alone, so the other channels can change while this runs.
Tween DOFade(ui::Graphic* g, float endAlpha, float duration) {
    return Shortcut(
        g, [](ui::Graphic& x) { return x.color.a; }, [](ui::Graphic& x, float a) { x.color.a = a; }, endAlpha,
        duration);
}

// Drives the group's own alpha; the colours of graphics are not touched.
Tween DOFade(ui::CanvasGroup* g, float endAlpha, float duration) {
    return Shortcut(
        g, [](ui::CanvasGroup& x) { return x.alpha; }, [](ui::CanvasGroup& x, float a) { x.alpha = a; },
        endAlpha, duration);
}

// Writes all four channels at each step, so if a DOFade runs on the same graphic, whichever is
// stepped later in the frame sets the alpha.
Tween DOColor(ui::Graphic* g, Color end, float duration) {
    return Shortcut(
        g, [](ui::Graphic& x) { return x.color; }, [](ui::Graphic& x, Color c) { x.color = c; }, end,
        duration);
}

Tween DOFillAmount(ui::Image* image, float end, float duration) {
    // Clamps the argument once, when the tween is made: 1.4 becomes 1 and -0.2 becomes 0.
    return Shortcut(
        image, [](ui::Image& x) { return x.fillAmount; }, [](ui::Image& x, float v) { x.fillAmount = v; },
        std::clamp(end, 0.f, 1.f), duration);
}

Tween DOSizeDelta(ui::RectTransform* rt, Vector2 end, float duration) {
    return Shortcut(
        rt, [](ui::RectTransform& x) { return x.sizeDelta(); },
        [](ui::RectTransform& x, Vector2 v) { x.SetSizeDelta(v); }, end, duration);
}

Tween DOAnchorPos(ui::RectTransform* rt, Vector2 end, float duration) {
    return Shortcut(
        rt, [](ui::RectTransform& x) { return x.anchoredPosition(); },
        [](ui::RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); }, end, duration);
}

Tween DOAnchorPosX(ui::RectTransform* rt, float end, float duration) {
    return Shortcut(
        rt, [](ui::RectTransform& x) { return x.anchoredPosition().x; },
        [](ui::RectTransform& x, float v) {
            // Reads y anew at each step instead of saving it at the start: if y has moved from 5
            // to 8 meanwhile, a step to x = 30 writes {30, 8}. That lets DOAnchorPosX and
            // DOAnchorPosY run together on one element.
            x.SetAnchoredPosition({v, x.anchoredPosition().y});
        },
        end, duration);
}

Tween DOAnchorPosY(ui::RectTransform* rt, float end, float duration) {
    return Shortcut(
        rt, [](ui::RectTransform& x) { return x.anchoredPosition().y; },
        [](ui::RectTransform& x, float v) {
            x.SetAnchoredPosition({x.anchoredPosition().x, v});
        },
        end, duration);
}

// Unlike the fill amount, the end is passed on unclamped.
Tween DONormalizedPos(ui::ScrollRect* scroll, Vector2 end, float duration) {
    return Shortcut(
        scroll, [](ui::ScrollRect& x) { return x.normalizedPosition(); },
        [](ui::ScrollRect& x, Vector2 v) { x.SetNormalizedPosition(v); }, end, duration);
}

Tween DOHorizontalNormalizedPos(ui::ScrollRect* scroll, float end, float duration) {
    return Shortcut(
        scroll, [](ui::ScrollRect& x) { return x.horizontalNormalizedPosition(); },
        [](ui::ScrollRect& x, float v) { x.SetHorizontalNormalizedPosition(v); }, end, duration);
}

Tween DOVerticalNormalizedPos(ui::ScrollRect* scroll, float end, float duration) {
    return Shortcut(
        scroll, [](ui::ScrollRect& x) { return x.verticalNormalizedPosition(); },
        [](ui::ScrollRect& x, float v) { x.SetVerticalNormalizedPosition(v); }, end, duration);
}

}  // namespace tween
