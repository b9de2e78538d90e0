#pragma once
// Robert Penner's easing curves as functions of (start, end, position in [0, 1]).
namespace game {

class EasingFunction {
public:
    enum class Ease {
        Linear,
        InQuad,
        OutQuad,
        InOutQuad,
        InSine,
        OutSine,
        InOutSine,
        InExpo,
        OutExpo,
        InOutExpo,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InCirc,
        OutCirc,
        InOutCirc,
        InBounce,
        OutBounce,
        InOutBounce,
        InBack,
        OutBack,
        InOutBack,
        InElastic,
        OutElastic,
        InOutElastic,
        Spring,
    };

    using Function = float (*)(float start, float end, float value);

    static Function GetEasingFunction(Ease ease);
    // The curve itself: 0 at 0 and 1 at 1 (the back, elastic and spring curves overshoot between).
    static float Evaluate(Ease ease, float value);
};

const char* ToString(EasingFunction::Ease ease);

}  // namespace game
