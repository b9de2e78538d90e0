/*
 * Keeps a panel inside the usable part of the screen by turning the safe area and the banner state
 * into top and bottom offsets. Work is passed along by two flags that Update consumes: an invalid
 * padding leads to a new target and a tween towards it, and each tween step marks the transform
 * dirty so that the offsets are written. Start takes the short way and adopts the target at once.
 * The message subscription follows the enabled state, and the tween is killed on destruction.
 */
#include "game/Common/UI/FullScreenSafeArea.h"

#include <algorithm>

#include "game/Core/Messenger/Messenger.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace game {

FullScreenSafeArea::ScreenPadding FullScreenSafeArea::ScreenPadding::Mix(const ScreenPadding& value0,
                                                                         const ScreenPadding& value1,
                                                                         float mix) {
    mix = std::clamp(mix, 0.f, 1.f);
    return {value0.top * (1 - mix) + value1.top * mix, value0.bottom * (1 - mix) + value1.bottom * mix};
}

FullScreenSafeArea::ScreenPadding FullScreenSafeArea::EvalSafePadding(float canvasHeight) {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (screenHeight <= 0) return {};
    const engine::Rect safe = engine::Screen::safeArea();
    // Converts screen pixels to canvas units. With a screen 2000 high, a canvas 1000 high and a
    // safe area from 60 with height 1840, the factor is 0.5, top is (2000 - 60 - 1840) * 0.5 = 50
    // and bottom is 60 * 0.5 = 30, or (60 + 200) * 0.5 = 130 while the banner shows.
    const float toCanvas = canvasHeight / screenHeight;
    ScreenPadding p;
    p.top = (screenHeight - safe.yMin() - safe.height) * toCanvas;
    const bool banner = GameAds::Instance().IsBannerShown();
    p.bottom = (safe.yMin() + (banner ? BANNER_SAFE_HEIGHT * screenHeight : 0.f)) * toCanvas;
    return p;
}

ui::RectTransform* FullScreenSafeArea::CanvasTransform() {
    // The search begins at the parent, so a canvas on this very object is not used. The result is
    // cached once found; until then each call searches again, and GetCanvasSize reports zero,
    // which makes the padding zero too.
    if (!canvasTransform_) {
        engine::Transform* parent = transform()->parent();
        if (ui::Canvas* canvas = parent ? ui::Canvas::Nearest(parent->gameObject()) : nullptr)
            canvasTransform_ = canvas->rectTransform();
    }
    return canvasTransform_.Get();
}

engine::Vector2 FullScreenSafeArea::GetCanvasSize() {
    ui::RectTransform* canvas = CanvasTransform();
    return canvas ? canvas->rect().size() : engine::Vector2{};
}

FullScreenSafeArea::ScreenPadding FullScreenSafeArea::EvalSafePadding() {
    return EvalSafePadding(GetCanvasSize().y);
}

void FullScreenSafeArea::OnEnable() {
    // Messages sent while the component was disabled were missed, so the padding is recomputed on
    // every enable.
    isScreenPaddingInvalid_ = true;
    if (!subscribed_) Messenger::Subscribe<ScreenSafeAreaChangedMessage>(this);
    subscribed_ = true;
}

void FullScreenSafeArea::OnDisable() {
    if (subscribed_) Messenger::Unsubscribe<ScreenSafeAreaChangedMessage>(this);
    subscribed_ = false;
}

void FullScreenSafeArea::OnMessage(const ScreenSafeAreaChangedMessage&) {
    // Only marks the padding, so several messages within a frame cost one recomputation in Update.
    isScreenPaddingInvalid_ = true;
}

void FullScreenSafeArea::Start() {
    ValidateScreenPadding(true);
}

void FullScreenSafeArea::Update() {
    if (isScreenPaddingInvalid_) {
        // Cleared before the work, so an invalidation raised during it is kept for the next frame.
        isScreenPaddingInvalid_ = false;
        ValidateScreenPadding(false);
    }
    if (isTransformDirty_) {
        isTransformDirty_ = false;
        UpdateTransform();
    }
}

void FullScreenSafeArea::ValidateScreenPadding(bool updateInstantly) {
    // Starts from the padding on display, which may be halfway through an earlier transition.
    // Killing that tween and continuing from its last value avoids a jump and keeps two tweens
    // from writing the same field.
    const ScreenPadding start = screenPaddingCurrent_;
    screenPaddingTarget_ = EvalSafePadding();
    if (screenPaddingChangeTween_.IsActive()) screenPaddingChangeTween_.Kill();
    screenPaddingChangeTween_.Reset();
    if (updateInstantly) {
        screenPaddingCurrent_ = screenPaddingTarget_;
        isTransformDirty_ = true;
        return;
    }
    engine::Ref<FullScreenSafeArea> self = this;
    const ScreenPadding target = screenPaddingTarget_;
    screenPaddingChangeTween_ = tween::Value(0.f, 1.f, PADDING_TRANSITION_DURATION,
                                             [self, start, target](float v) {
                                                 if (!self) return;
                                                 self->screenPaddingCurrent_ =
                                                     ScreenPadding::Mix(start, target, v);
                                                 self->isTransformDirty_ = true;
                                             })
                                    .SetEase(tween::Ease::InOutQuad)
                                    .SetUpdate(true)
                                    .SetLink(gameObject());
}

void FullScreenSafeArea::UpdateTransform() {
    ui::RectTransform* rt = ui::RectTransform::Of(gameObject());
    if (!rt) return;
    rt->SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners the offsets act as insets. The upper one is
    // measured from the top right corner, so moving the edge inwards needs a negative value: a top
    // padding of 50 becomes -50.
    rt->SetOffsetMin({0, screenPaddingCurrent_.bottom});
    rt->SetOffsetMax({0, -screenPaddingCurrent_.top});
}

void FullScreenSafeArea::OnDestroy() {
    if (screenPaddingChangeTween_.IsActive()) screenPaddingChangeTween_.Kill();
    if (subscribed_) Messenger::Unsubscribe<ScreenSafeAreaChangedMessage>(this);
    subscribed_ = false;
}

}  // namespace game
