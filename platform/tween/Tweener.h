#pragma once
// A tween of one value, read through a getter when it starts and written through a setter at
// every step. The getter and setter are kept as their own types (no std::function), so a step
// is two direct calls.
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/tween/TweenCore.h"

namespace tween::detail {

template <typename T>
inline constexpr bool IS_TWEENABLE = std::is_same_v<T, float> || std::is_same_v<T, engine::Vector2> ||
                                     std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Color>;

// The value type a getter gives.
template <typename Getter>
using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

template <typename T, typename Getter, typename Setter>
class Tweener final : public TweenCore {
    static_assert(IS_TWEENABLE<T>, "tweens animate float, Vector2, Vector3 or Color values");

public:
    Tweener(Getter getter, Setter setter, T end, float duration)
        : TweenCore(false), getter_(std::move(getter)), setter_(std::move(setter)), given_(end) {
        duration_ = std::max(0.f, duration);
    }

    // Rotation in degrees: Fast takes the shorter way to the end angle.
    void SetAngle(bool shortestWay) { angle_ = shortestWay; }

private:
    void Startup() override {
        if (!getter_) return;
        const T current = (*getter_)();
        if (IsFrom()) {
            start_ = IsRelative() ? current + given_ : given_;
            end_ = current;
        } else {
            start_ = current;
            end_ = IsRelative() ? current + given_ : given_;
        }
        if constexpr (std::is_same_v<T, float>) {
            // Keep the end angle exact and move the start by whole turns instead.
            if (angle_ && !IsRelative()) start_ = end_ - std::remainder(end_ - start_, 360.f);
        }
        change_ = end_ - start_;
    }

    void Render(float, float to, bool, bool) override {
        if (!setter_) return;
        const float e = EasedAt(to);
        // The end points exactly, not start + change, which can miss them by a rounding step.
        if (e == 1.f)
            (*setter_)(end_);
        else if (e == 0.f)
            (*setter_)(start_);
        else
            (*setter_)(start_ + change_ * e);
    }

    void OnRelease() override {
        getter_.reset();
        setter_.reset();
    }

    std::optional<Getter> getter_;
    std::optional<Setter> setter_;
    T given_;
    T start_{}, end_{}, change_{};
    bool angle_ = false;
};

}  // namespace tween::detail
