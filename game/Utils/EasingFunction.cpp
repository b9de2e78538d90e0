#include "game/Utils/EasingFunction.h"

#include <cmath>

#include "platform/engine/Errors.h"

namespace game {

namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_IN_OUT_PERIOD = 0.3f * 1.5f;

float OutBounceCurve(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InElasticCurve(float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float s = ELASTIC_PERIOD / 4.f;
    t -= 1.f;
    return -(std::pow(2.f, 10.f * t) * std::sin((t - s) * (2.f * PI) / ELASTIC_PERIOD));
}

float OutElasticCurve(float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float s = ELASTIC_PERIOD / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * (2.f * PI) / ELASTIC_PERIOD) + 1.f;
}

float InOutElasticCurve(float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float s = ELASTIC_IN_OUT_PERIOD / 4.f;
    t = t * 2.f - 1.f;
    if (t < 0.f)
        return -0.5f * std::pow(2.f, 10.f * t) * std::sin((t - s) * (2.f * PI) / ELASTIC_IN_OUT_PERIOD);
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * (2.f * PI) / ELASTIC_IN_OUT_PERIOD) * 0.5f + 1.f;
}

float Curve(EasingFunction::Ease ease, float t) {
    using E = EasingFunction::Ease;
    switch (ease) {
        case E::Linear:
            return t;
        case E::InQuad:
            return t * t;
        case E::OutQuad:
            return -t * (t - 2.f);
        case E::InOutQuad:
            return t < 0.5f ? 2.f * t * t : -2.f * t * t + 4.f * t - 1.f;
        case E::InSine:
            return 1.f - std::cos(t * PI / 2.f);
        case E::OutSine:
            return std::sin(t * PI / 2.f);
        case E::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1.f);
        case E::InExpo:
            return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
        case E::OutExpo:
            return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case E::InOutExpo:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            return t < 0.5f ? 0.5f * std::pow(2.f, 20.f * t - 10.f)
                            : 1.f - 0.5f * std::pow(2.f, -20.f * t + 10.f);
        case E::InCubic:
            return t * t * t;
        case E::OutCubic: {
            const float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case E::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            const float u = 2.f * t - 2.f;
            return 0.5f * u * u * u + 1.f;
        }
        case E::InQuart:
            return t * t * t * t;
        case E::OutQuart: {
            const float u = t - 1.f;
            return 1.f - u * u * u * u;
        }
        case E::InOutQuart: {
            if (t < 0.5f) return 8.f * t * t * t * t;
            const float u = t - 1.f;
            return 1.f - 8.f * u * u * u * u;
        }
        case E::InQuint:
            return t * t * t * t * t;
        case E::OutQuint: {
            const float u = t - 1.f;
            return u * u * u * u * u + 1.f;
        }
        case E::InOutQuint: {
            if (t < 0.5f) return 16.f * t * t * t * t * t;
            const float u = 2.f * t - 2.f;
            return 0.5f * u * u * u * u * u + 1.f;
        }
        case E::InCirc:
            return 1.f - std::sqrt(std::fmax(0.f, 1.f - t * t));
        case E::OutCirc: {
            const float u = t - 1.f;
            return std::sqrt(std::fmax(0.f, 1.f - u * u));
        }
        case E::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.f - std::sqrt(std::fmax(0.f, 1.f - 4.f * t * t)));
            const float u = 2.f * t - 2.f;
            return 0.5f * (std::sqrt(std::fmax(0.f, 1.f - u * u)) + 1.f);
        }
        case E::InBounce:
            return 1.f - OutBounceCurve(1.f - t);
        case E::OutBounce:
            return OutBounceCurve(t);
        case E::InOutBounce:
            return t < 0.5f ? 0.5f * (1.f - OutBounceCurve(1.f - 2.f * t))
                            : 0.5f * OutBounceCurve(2.f * t - 1.f) + 0.5f;
        case E::InBack:
            return t * t * ((BACK + 1.f) * t - BACK);
        case E::OutBack: {
            const float u = t - 1.f;
            return u * u * ((BACK + 1.f) * u + BACK) + 1.f;
        }
        case E::InOutBack: {
            float u = t * 2.f;
            if (u < 1.f) return 0.5f * (u * u * ((BACK_IN_OUT + 1.f) * u - BACK_IN_OUT));
            u -= 2.f;
            return 0.5f * (u * u * ((BACK_IN_OUT + 1.f) * u + BACK_IN_OUT) + 2.f);
        }
        case E::InElastic:
            return InElasticCurve(t);
        case E::OutElastic:
            return OutElasticCurve(t);
        case E::InOutElastic:
            return InOutElasticCurve(t);
        case E::Spring: {
            // A damped wobble that settles on 1.
            const float v = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
            return (std::sin(v * PI * (0.2f + 2.5f * v * v * v)) * std::pow(1.f - v, 2.2f) + v) *
                   (1.f + 1.2f * (1.f - v));
        }
    }
    throw engine::ArgumentOutOfRangeException("ease");
}

template <EasingFunction::Ease E>
float Apply(float start, float end, float value) {
    return start + (end - start) * Curve(E, value);
}

}  // namespace

float EasingFunction::Evaluate(Ease ease, float value) {
    return Curve(ease, value);
}

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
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
        case Ease::Spring:
            return &Apply<Ease::Spring>;
    }
    throw engine::ArgumentOutOfRangeException("ease");
}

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
    return "Unknown";
}

}  // namespace game
