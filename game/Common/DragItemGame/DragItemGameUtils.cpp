/*
 * Static helpers that validate colliders, animate scale and describe objects as text. ScreenLine
 * builds on ScreenPoint and PointText, and ScalePulse wraps AnimatePulse with a remembered scale
 * and tween.
 */
#include "game/Common/DragItemGame/DragItemGameUtils.h"

#include <fmt/format.h>

#include <cmath>

#include "game/Utils/TweenUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

physics2d::Collider2D* DragItemGameUtils::RequireTriggerCollider(engine::Component& owner,
                                                                 const char* className) {
    // The class name serves only the error message, which also names the object so the broken
    // template can be found.
    auto* c = owner.GetComponent<physics2d::Collider2D>();
    // A missing collider is the same broken template as a solid one: nothing could hit it.
    if (!c || !c->isTrigger)
        throw engine::InvalidOperationException(std::string(className) + " with name \"" +
                                                owner.gameObject()->name() +
                                                "\" has a non-trigger collider.");
    return c;
}

tween::Tween DragItemGameUtils::AnimatePulse(engine::Transform* t, engine::Vector3 scale, float factor,
                                             float duration) {
    // With scale 2 and factor 1.4 the object jumps to 2.8 and eases back to 2.
    t->SetLocalScale(scale * factor);
    return tween::DOScale(t, scale, duration)
        .SetEase(tween::Ease::OutQuart)
        .SetUpdate(true)
        .SetLink(t->gameObject());
}

void DragItemGameUtils::ScalePulse::Kill() {
    TweenUtils::KillSafe(tween_);
}

void DragItemGameUtils::ScalePulse::Play(engine::Transform* t, float factor, float duration) {
    // Two running tweens would fight over the scale. Returning to the recorded scale, not the
    // current one, keeps interrupted pulses from adding up.
    Kill();
    tween_ = AnimatePulse(t, origLocalScale_, factor, duration);
}

engine::Vector2 DragItemGameUtils::ScreenPoint(const engine::Component& c) {
    if (auto* r = ui::RectTransform::Of(c.gameObject())) {
        // A rectangle with x = 100 and width = 40 gives 120.
        const engine::Rect w = r->WorldRect();
        return {w.x + w.width / 2, w.y + w.height / 2};
    }
    const engine::Vector3 p = c.transform()->position();
    return {p.x, p.y};
}

std::string DragItemGameUtils::PointText(engine::Vector2 p) {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return fmt::format("({}, {})", std::lround(p.x), std::lround(p.y));
}

std::string DragItemGameUtils::ScreenLine(const char* kind, const engine::Component& c) {
    return fmt::format("{} {} {}", kind, c.gameObject()->name(), PointText(ScreenPoint(c)));
}

}  // namespace game
