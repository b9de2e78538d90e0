#pragma once
// The standard easing curves, as functions of normalised time: 0 gives 0 and 1 gives 1 for
// every curve (Back and Elastic overshoot in between).
#include <string_view>

namespace tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

const char* ToString(Ease ease);
// The enum value of a name as ToString gives it; false when there is none.
bool TryParseEase(std::string_view name, Ease& out);

// How far the Back curves overshoot.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;
// Elastic: amplitude (values below 1 count as 1) and period, in units of the tween's duration.
inline constexpr float DEFAULT_AMPLITUDE = 1.f;
inline constexpr float DEFAULT_PERIOD = 0.3f;
inline constexpr float DEFAULT_IN_OUT_PERIOD = 0.45f;

// The curve at t in [0, 1] with the default parameters.
float Evaluate(Ease ease, float t);
// `a` is the overshoot of Back or the amplitude of Elastic; `period` is Elastic's period, where
// 0 or less means the default. Other curves ignore both.
float Evaluate(Ease ease, float t, float a, float period);

}  // namespace tween
