/*
 * Layout is recomputed lazily: enabling the component or a safe-area message only sets a flag, and
 * the next Update clears it and calls ValidateTransform. That reads the canvas height, the
 * paddings derived from it and the reference size that Start took from the scaler. Enabling always
 * sets the flag, which covers changes that came while the component was not subscribed.
 */
#include "game/Common/UI/ReferenceSafeArea.h"

#include "game/Core/Messenger/Messenger.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace game {

ui::RectTransform* ReferenceSafeArea::CanvasTransform() {
    // The search is repeated on later calls as long as no canvas has been found.
    if (!canvasTransform_) {
        engine::Transform* parent = transform()->parent();
        if (ui::Canvas* canvas = parent ? ui::Canvas::Nearest(parent->gameObject()) : nullptr)
            canvasTransform_ = canvas->rectTransform();
    }
    return canvasTransform_.Get();
}

engine::Vector2 ReferenceSafeArea::GetCanvasSize() {
    ui::RectTransform* canvas = CanvasTransform();
    return canvas ? canvas->rect().size() : engine::Vector2{};
}

FullScreenSafeArea::ScreenPadding ReferenceSafeArea::EvalSafePadding() {
    return FullScreenSafeArea::EvalSafePadding(GetCanvasSize().y);
}

void ReferenceSafeArea::OnEnable() {
    isTransformInvalid_ = true;
    if (!subscribed_) Messenger::Subscribe<ScreenSafeAreaChangedMessage>(this);
    subscribed_ = true;
}

void ReferenceSafeArea::OnDisable() {
    if (subscribed_) Messenger::Unsubscribe<ScreenSafeAreaChangedMessage>(this);
    subscribed_ = false;
}

void ReferenceSafeArea::OnDestroy() {
    // The subscribed_ flag makes this harmless after an earlier OnDisable.
    OnDisable();
}

void ReferenceSafeArea::OnMessage(const ScreenSafeAreaChangedMessage&) {
    isTransformInvalid_ = true;
}

void ReferenceSafeArea::Start() {
    engine::Transform* parent = transform()->parent();
    if (auto* scaler = parent ? parent->gameObject()->GetComponentInParent<ui::CanvasScaler>() : nullptr)
        targetSize_ = scaler->referenceResolution;
}

void ReferenceSafeArea::Update() {
    if (!isTransformInvalid_) return;
    isTransformInvalid_ = false;
    ValidateTransform();
}

void ReferenceSafeArea::ValidateTransform() {
    ui::RectTransform* rt = ui::RectTransform::Of(gameObject());
    if (!rt) return;
    const float canvasHeight = GetCanvasSize().y;
    const FullScreenSafeArea::ScreenPadding padding = EvalSafePadding();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Only the height gives way, never the width. With a canvas height of 1920, paddings of 100 on
    // top and 60 below and a target height of 1800, slack is -40, so the height becomes 1760 and
    // the centre moves to y = -20.
    const float slack = canvasHeight - (padding.top + padding.bottom) - targetSize_.y;
    rt->SetSizeDelta({targetSize_.x, slack > 0 ? targetSize_.y : targetSize_.y + slack});
    rt->SetLocalPosition({0, (padding.bottom - padding.top) * 0.5f, 0});
}

}  // namespace game
