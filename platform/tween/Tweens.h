#pragma once
// Making tweens and acting on all of them. Every tween is run by the current runtime's
// TweenManager; without a runtime the functions give empty handles.
//
//     float alpha = 1;
//     tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.5f).SetUpdate(true);
//     tween::Value(0.f, 1.f, 0.5f, [this](float v) { padding_ = Mix(start_, target_, v); });
#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"

namespace tween {

namespace detail {
// Gives a new tween the manager's defaults and hands it to the manager.
Tween Launch(std::shared_ptr<TweenCore> core);
}  // namespace detail

template <typename T>
concept TweenValue = detail::IS_TWEENABLE<T>;

// A tween of any float, Vector2, Vector3 or Color value, from the getter's value when the
// tween starts to `end` over `duration` seconds, written through the setter at every step.
// The value type is the getter's.
template <typename Getter, typename Setter>
Tween To(Getter getter, Setter setter, std::type_identity_t<detail::ValueOf<Getter>> end, float duration) {
    using T = detail::ValueOf<Getter>;
    static_assert(detail::IS_TWEENABLE<T>, "tweens animate float, Vector2, Vector3 or Color values");
    return detail::Launch(std::make_shared<detail::Tweener<T, Getter, Setter>>(
        std::move(getter), std::move(setter), end, duration));
}

// A tween of a value that lives only in the tween: from `from` to `to`, passed to onValue.
template <TweenValue T, typename OnValue>
Tween Value(T from, T to, float duration, OnValue onValue) {
    return To([from] { return from; }, std::move(onValue), to, duration);
}

// An empty sequence to fill (see Sequence.h).
Sequence NewSequence();

// Kills every live tween, completing each first when asked; returns how many there were.
int KillAll(bool complete = false);
// Kills the tweens whose target (SetTarget, or the object of a shortcut) is `target`.
int Kill(const void* target, bool complete = false);
// Completes the tweens of `target`; returns how many.
int Complete(const void* target, bool withCallbacks = true);
bool IsTweening(const void* target);
// Live top-level tweens.
int ActiveCount();

}  // namespace tween
