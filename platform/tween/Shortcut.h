#pragma once
// What every shortcut does: a tween of one property of an engine object, read and written
// through a weak reference (nothing happens once the object is gone), with the object as target.
#include <utility>

#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace tween::detail {

// get(C&) -> T reads the property, set(C&, T) writes it. Null object: an empty handle.
template <typename C, typename T, typename Get, typename Set>
Tween Shortcut(C* object, Get get, Set set, T end, float duration) {
    if (!object) return {};
    engine::Ref<C> ref(object);
    auto getter = [ref, get]() -> T {
        C* o = ref.Get();
        return o ? get(*o) : T{};
    };
    auto setter = [ref, set](T v) {
        if (C* o = ref.Get()) set(*o, v);
    };
    return To(std::move(getter), std::move(setter), end, duration).SetTarget(object);
}

}  // namespace tween::detail
