/*
 * Supplies easing curves in two forms: Evaluate gives the bare curve for an ease chosen at run
 * time, and GetEasingFunction gives a plain function pointer that also scales the curve between a
 * start and an end. Both end in Curve, which computes Spring itself and passes the other eases to
 * the tweening library through TweenEase. No state is kept between calls. A new ease needs an
 * entry in the enumeration and in the switches of TweenEase, GetEasingFunction and ToString, and a
 * formula in Curve if the library lacks it.
 */
#include "game/Utils/EasingFunction.h"

#include <cmath>

#include "platform/engine/Errors.h"
#include "platform/tween/Ease.h"

namespace game {

namespace {

constexpr float PI = 3.14159265358979323846f;

// Every curve but Spring is the tweening library's, so the game has one implementation of each.
tween::Ease TweenEase(EasingFunction::Ease ease) {
    using E = EasingFunction::Ease;
    // The two enumerations are separate types, so values are matched by name; a numeric cast would
    // depend on both lists keeping the same order.
    switch (ease) {
        case E::Linear:
            return tween::Ease::Linear;
        case E::InQuad:
            return tween::Ease::InQuad;
        case E::OutQuad:
            return tween::Ease::OutQuad;
        case E::InOutQuad:
            return tween::Ease::InOutQuad;
        case E::InSine:
            return tween::Ease::InSine;
        case E::OutSine:
            return tween::Ease::OutSine;
        case E::InOutSine:
            return tween::Ease::InOutSine;
        case E::InExpo:
            return tween::Ease::InExpo;
        case E::OutExpo:
            return tween::Ease::OutExpo;
        case E::InOutExpo:
            return tween::Ease::InOutExpo;
        case E::InCubic:
            return tween::Ease::InCubic;
        case E::OutCubic:
            return tween::Ease::OutCubic;
        case E::InOutCubic:
            return tween::Ease::InOutCubic;
        case E::InQuart:
            return tween::Ease::InQuart;
        case E::OutQuart:
            return tween::Ease::OutQuart;
        case E::InOutQuart:
            return tween::Ease::InOutQuart;
        case E::InQuint:
            return tween::Ease::InQuint;
        case E::OutQuint:
            return tween::Ease::OutQuint;
        case E::InOutQuint:
            return tween::Ease::InOutQuint;
        case E::InCirc:
            return tween::Ease::InCirc;
        case E::OutCirc:
            return tween::Ease::OutCirc;
        case E::InOutCirc:
            return tween::Ease::InOutCirc;
        case E::InBounce:
            return tween::Ease::InBounce;
        case E::OutBounce:
            return tween::Ease::OutBounce;
        case E::InOutBounce:
            return tween::Ease::InOutBounce;
        case E::InBack:
            return tween::Ease::InBack;
        case E::OutBack:
            return tween::Ease::OutBack;
        case E::InOutBack:
            return tween::Ease::InOutBack;
        case E::InElastic:
            return tween::Ease::InElastic;
        case E::OutElastic:
            return tween::Ease::OutElastic;
        case E::InOutElastic:
            return tween::Ease::InOutElastic;
        // Spring has no library counterpart here. Curve handles it before calling this function,
        // so reaching this case means a caller skipped that test, and it ends in the error below.
        case E::Spring:
            break;
    }
    // Also reached by a number cast to Ease that matches no declared value.
    throw engine::ArgumentOutOfRangeException("ease");
}

// Maps a position to the curve's progress, without start or end. An undeclared ease raises the
// range error from TweenEase.
float Curve(EasingFunction::Ease ease, float t) {
    // The position goes to the library as given; the clamping below applies to Spring alone.
    if (ease != EasingFunction::Ease::Spring) return tween::Evaluate(TweenEase(ease), t);
    // A damped wobble that settles on 1.
    const float v = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    // The clamp above keeps 1 - v from going negative, which matters because std::pow with a
    // negative base and the exponent 2.2 gives NaN. At v = 0 the first bracket is 0, and at v = 1
    // the power and the last factor's extra part vanish, leaving 1. At v = 0.5 the sine is about
    // 0.72 and the power about 0.22, so the bracket is about 0.66; times 1.6 that is about 1.05,
    // already past the target.
    return (std::sin(v * PI * (0.2f + 2.5f * v * v * v)) * std::pow(1.f - v, 2.2f) + v) *
           (1.f + 1.2f * (1.f - v));
}

// The ease is a template argument because Function is a plain pointer that cannot carry a captured
// value; an instantiation for one ease therefore has the signature callers expect.
template <EasingFunction::Ease E>
float Apply(float start, float end, float value) {
    // Scales by the signed distance, so a start above the end eases downwards. With Spring from 10
    // to 20 at position 0.5 the result is about 20.5, so callers must accept results outside the
    // range from start to end.
    return start + (end - start) * Curve(E, value);
}

}  // namespace

// Selects the curve again on every call; code that applies one ease many times can hold the
// pointer from GetEasingFunction instead.
float EasingFunction::Evaluate(Ease ease, float value) {
    return Curve(ease, value);
}

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
    // A template argument must be a compile-time constant, so the run-time value is turned into
    // one case by case. The choice is made once, here, and the returned pointer stays valid for
    // the whole run.
    switch (ease) {
        case Ease::Linear:
            return &Apply<Ease::Linear>;
        case Ease::InQuad:
            return &Apply<Ease::InQuad>;
        case Ease::OutQuad:
            return &Apply<Ease::OutQuad>;
        case Ease::InOutQuad:
            return &Apply<Ease::InOutQuad>;
        case Ease::InSine:
            return &Apply<Ease::InSine>;
        case Ease::OutSine:
            return &Apply<Ease::OutSine>;
        case Ease::InOutSine:
            return &Apply<Ease::InOutSine>;
        case Ease::InExpo:
            return &Apply<Ease::InExpo>;
        case Ease::OutExpo:
            return &Apply<Ease::OutExpo>;
        case Ease::InOutExpo:
            return &Apply<Ease::InOutExpo>;
        case Ease::InCubic:
            return &Apply<Ease::InCubic>;
        case Ease::OutCubic:
            return &Apply<Ease::OutCubic>;
        case Ease::InOutCubic:
            return &Apply<Ease::InOutCubic>;
        case Ease::InQuart:
            return &Apply<Ease::InQuart>;
        case Ease::OutQuart:
            return &Apply<Ease::OutQuart>;
        case Ease::InOutQuart:
            return &Apply<Ease::InOutQuart>;
        case Ease::InQuint:
            return &Apply<Ease::InQuint>;
        case Ease::OutQuint:
            return &Apply<Ease::OutQuint>;
        case Ease::InOutQuint:
            return &Apply<Ease::InOutQuint>;
        case Ease::InCirc:
            return &Apply<Ease::InCirc>;
        case Ease::OutCirc:
            return &Apply<Ease::OutCirc>;
        case Ease::InOutCirc:
            return &Apply<Ease::InOutCirc>;
        case Ease::InBounce:
            return &Apply<Ease::InBounce>;
        case Ease::OutBounce:
            return &Apply<Ease::OutBounce>;
        case Ease::InOutBounce:
            return &Apply<Ease::InOutBounce>;
        case Ease::InBack:
            return &Apply<Ease::InBack>;
        case Ease::OutBack:
            return &Apply<Ease::OutBack>;
        case Ease::InOutBack:
            return &Apply<Ease::InOutBack>;
        case Ease::InElastic:
            return &Apply<Ease::InElastic>;
        case Ease::OutElastic:
            return &Apply<Ease::OutElastic>;
        case Ease::InOutElastic:
            return &Apply<Ease::InOutElastic>;
        // Spring is listed like the others, since Apply reaches it through Curve and not through
        // TweenEase.
        case Ease::Spring:
            return &Apply<Ease::Spring>;
    }
    // An undeclared value fails at lookup, before a caller gets a pointer to store; null is never
    // returned.
    throw engine::ArgumentOutOfRangeException("ease");
}

// The returned text is a string literal, so callers neither free it nor need to copy it to keep
// it.
const char* ToString(EasingFunction::Ease ease) {
    using E = EasingFunction::Ease;
    switch (ease) {
        case E::Linear:
            return "Linear";
        case E::InQuad:
            return "InQuad";
        case E::OutQuad:
            return "OutQuad";
        case E::InOutQuad:
            return "InOutQuad";
        case E::InSine:
            return "InSine";
        case E::OutSine:
            return "OutSine";
        case E::InOutSine:
            return "InOutSine";
        case E::InExpo:
            return "InExpo";
        case E::OutExpo:
            return "OutExpo";
        case E::InOutExpo:
            return "InOutExpo";
        case E::InCubic:
            return "InCubic";
        case E::OutCubic:
            return "OutCubic";
        case E::InOutCubic:
            return "InOutCubic";
        case E::InQuart:
            return "InQuart";
        case E::OutQuart:
            return "OutQuart";
        case E::InOutQuart:
            return "InOutQuart";
        case E::InQuint:
            return "InQuint";
        case E::OutQuint:
            return "OutQuint";
        case E::InOutQuint:
            return "InOutQuint";
        case E::InCirc:
            return "InCirc";
        case E::OutCirc:
            return "OutCirc";
        case E::InOutCirc:
            return "InOutCirc";
        case E::InBounce:
            return "InBounce";
        case E::OutBounce:
            return "OutBounce";
        case E::InOutBounce:
            return "InOutBounce";
        case E::InBack:
            return "InBack";
        case E::OutBack:
            return "OutBack";
        case E::InOutBack:
            return "InOutBack";
        case E::InElastic:
            return "InElastic";
        case E::OutElastic:
            return "OutElastic";
        case E::InOutElastic:
            return "InOutElastic";
        case E::Spring:
            return "Spring";
    }
    // Unlike the lookups above, an undeclared value gives a placeholder name instead of an error,
    // so a bad ease can still be printed in a message.
    return "Unknown";
}

}  // namespace game
