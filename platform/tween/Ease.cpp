/*
 * Evaluates easing curves by name or enum value. The public Evaluate pins both ends, then
 * dispatches to a formula or to a shared helper for the power, elastic and bounce families. Out
 * and InOut forms are largely mirrored or half-scale versions of the In form, so a change to a
 * helper reaches several curves. The name table serves conversion in both directions.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <iterator>

namespace tween {

namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float TWO_PI = 2.f * PI;

// Indexed by enum value, so the order must match Ease exactly. The assertion below catches a wrong
// count but not a swapped pair.
constexpr const char* NAMES[] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};
static_assert(std::size(NAMES) == static_cast<size_t>(Ease::InOutBounce) + 1);

float PowIn(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float PowOut(float t, int n) {
    return 1 - PowIn(1 - t, n);
}
// Two half-size copies that meet at 0.5. For n = 2, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125, and t
// = 0.75 gives 1 - 0.125 = 0.875.
float PowInOut(float t, int n) {
    if (t < 0.5f) return PowIn(2 * t, n) * 0.5f;
    return 1 - PowIn(2 - 2 * t, n) * 0.5f;
}

// Four parabolic arcs that join at 1. K is 2.75 squared, so the first arc reaches 1 at t = 1 /
// 2.75; the next is centred on 1.5 / 2.75, where it dips to 0.75.
float BounceOut(float t) {
    constexpr float K = 7.5625f;
    if (t < 1 / 2.75f) return K * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return K * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return K * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return K * t * t + 0.984375f;
}

// Phase shift that makes the sine start at 0 for the given amplitude.
float ElasticShift(float& a, float p) {
    // asin(1 / a) is undefined for a below 1, so the amplitude is raised to 1, through the
    // reference so that the caller's formula uses it too. The shift is then p / 4, as asin(1) is a
    // quarter turn.
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / TWO_PI * std::asin(1 / a);
}

float ElasticIn(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::exp2(10 * t) * std::sin((t - s) * TWO_PI / p));
}
float ElasticOut(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    return a * std::exp2(-10 * t) * std::sin((t - s) * TWO_PI / p) + 1;
}
// Time is remapped to -1..1: the first half grows, the second decays, and both give 0.5 at the
// middle.
float ElasticInOut(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    t = 2 * t - 1;
    if (t < 0) return -0.5f * (a * std::exp2(10 * t) * std::sin((t - s) * TWO_PI / p));
    return a * std::exp2(-10 * t) * std::sin((t - s) * TWO_PI / p) * 0.5f + 1;
}

bool IsElastic(Ease e) {
    return e == Ease::InElastic || e == Ease::OutElastic || e == Ease::InOutElastic;
}

}  // namespace

const char* ToString(Ease ease) {
    // A value outside the enum gives "Unknown" instead of reading past the table.
    const auto i = static_cast<size_t>(ease);
    return i < std::size(NAMES) ? NAMES[i] : "Unknown";
}

// The match is exact, including case; out is left untouched when nothing matches.
bool TryParseEase(std::string_view name, Ease& out) {
    for (size_t i = 0; i < std::size(NAMES); ++i)
        if (name == NAMES[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

float Evaluate(Ease ease, float t) {
    // The parameter a means amplitude for Elastic and overshoot for Back, so its default depends
    // on the curve. Period 0 lets the full overload pick the default, which differs for
    // InOutElastic.
    return Evaluate(ease, t, IsElastic(ease) ? DEFAULT_AMPLITUDE : DEFAULT_OVERSHOOT, 0);
}

float Evaluate(Ease ease, float t, float a, float period) {
    // Exact end points, so that a finished tween lands on its end value whatever the curve.
    if (t <= 0) return 0;
    // Some formulas miss their ends: InExpo would give 2^-10, about 0.001, at t = 0. Returning
    // early also keeps the square roots of the Circ curves on non-negative values.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1);
        case Ease::InQuad:
            return PowIn(t, 2);
        case Ease::OutQuad:
            return PowOut(t, 2);
        case Ease::InOutQuad:
            return PowInOut(t, 2);
        case Ease::InCubic:
            return PowIn(t, 3);
        case Ease::OutCubic:
            return PowOut(t, 3);
        case Ease::InOutCubic:
            return PowInOut(t, 3);
        case Ease::InQuart:
            return PowIn(t, 4);
        case Ease::OutQuart:
            return PowOut(t, 4);
        case Ease::InOutQuart:
            return PowInOut(t, 4);
        case Ease::InQuint:
            return PowIn(t, 5);
        case Ease::OutQuint:
            return PowOut(t, 5);
        case Ease::InOutQuint:
            return PowInOut(t, 5);
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::exp2(20 * t - 10);
            return 1 - 0.5f * std::exp2(-20 * t + 10);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            return 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic:
            return ElasticIn(t, a, period > 0 ? period : DEFAULT_PERIOD);
        case Ease::OutElastic:
            return ElasticOut(t, a, period > 0 ? period : DEFAULT_PERIOD);
        case Ease::InOutElastic:
            return ElasticInOut(t, a, period > 0 ? period : DEFAULT_IN_OUT_PERIOD);
        case Ease::InBack:
            // Negative while t is below a / (a + 1): with the default overshoot, t = 0.5 gives
            // about -0.088.
            return t * t * ((a + 1) * t - a);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((a + 1) * u + a) + 1;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve the overshoot too. The larger factor
            // makes up for it: at the default, the dip stays near 0.1, as in InBack.
            const float s = a * 1.525f;
            const float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            const float v = u - 2;
            return 0.5f * (v * v * ((s + 1) * v + s) + 2);
        }
        case Ease::InBounce:
            return 1 - BounceOut(1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            // The first half is the bounce reversed and halved, the second the plain bounce moved
            // up by 0.5.
            if (t < 0.5f) return (1 - BounceOut(1 - 2 * t)) * 0.5f;
            return BounceOut(2 * t - 1) * 0.5f + 0.5f;
    }
    // Reached only for a value outside the enum, which is treated as linear.
    return t;
}

}  // namespace tween
