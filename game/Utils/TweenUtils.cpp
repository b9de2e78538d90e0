/*
 * Wraps the tween library with checks for tweens that have ended and transforms that have gone.
 * The scale overloads share one value tween, and the coroutine lets a routine wait for a tween by
 * polling it.
 */
#include "game/Utils/TweenUtils.h"

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace game {

void TweenUtils::KillSafe(const tween::Tween& t) {
    if (t.IsActive()) t.Kill(false);
}

void TweenUtils::CompleteSafe(const tween::Tween& t, bool withCallbacks) {
    if (t.IsActive()) t.Complete(withCallbacks);
}

tween::Tween TweenUtils::DOLocalScale(engine::Transform* transform, float endValue, float duration) {
    return DOLocalScale(transform, engine::Vector3{endValue, endValue, endValue}, duration);
}

tween::Tween TweenUtils::DOLocalScale(engine::Transform* transform, engine::Vector3 endValue,
                                      float duration) {
    // The callbacks hold an engine reference and test it on each call, so the tween can outlast
    // the transform: reads then give zero and writes do nothing.
    engine::Ref<engine::Transform> target = transform;
    return tween::To([target]() { return target ? target->localScale() : engine::Vector3{}; },
                     [target](engine::Vector3 v) {
                         if (target) target->SetLocalScale(v);
                     },
                     endValue, duration);
}

// The tween is taken by value so the suspended coroutine keeps its own handle; a reference could
// dangle between frames.
engine::Routine TweenUtils::WaitForTweenCompletionCoroutine(tween::Tween t) {
    while (t.IsActive() && !t.IsComplete()) co_await engine::NextFrame{};
}

}  // namespace game
