/*
 * Shows a dot by switching between its filled and empty objects, and bounces it by jumping the
 * scale to 1.5 and easing back to 1.
 */
#include "game/Scenes/ChapterMap/RouteDotWidget.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace game {

void RouteDotWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("imgFilled", imgFilled)("imgEmpty", imgEmpty);
}

void RouteDotWidget::SetFilled(bool filled) {
    isFilled_ = filled;
    UpdateView();
}

void RouteDotWidget::AnimateBounce() {
    // An earlier bounce is stopped first, so two tweens do not write the same scale.
    tweenBounce_.Kill();
    transform()->SetLocalScale({BOUNCE_SCALE, BOUNCE_SCALE, 1});
    tweenBounce_ =
        tween::DOScale(transform(), 1.f, BOUNCE_DURATION).SetEase(tween::Ease::OutExpo).SetLink(gameObject());
}

void RouteDotWidget::UpdateView() {
    if (imgFilled) imgFilled->SetActive(isFilled_);
    if (imgEmpty) imgEmpty->SetActive(!isFilled_);
}

}  // namespace game
