/*
 * Checks the easing curves in two ways: each one must meet its start and end values, and chosen
 * ones must give known values in between. GetEasingFunction returns a function of start, end and
 * progress, while Evaluate works on the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Utils/EasingFunction.h"

namespace {

using Ease = game::EasingFunction::Ease;

TEST(EasingFunctionTest, EveryCurveRunsFromStartToEnd) {
    // Walks the enum by number, so the curves must stay consecutive between Linear and Spring. One
    // added outside that span would not be checked here.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::Spring); ++i) {
        const auto ease = static_cast<Ease>(i);
        const auto f = game::EasingFunction::GetEasingFunction(ease);
        EXPECT_NEAR(f(2.f, 6.f, 0.f), 2.f, 1e-5f) << game::ToString(ease);
        EXPECT_NEAR(f(2.f, 6.f, 1.f), 6.f, 1e-5f) << game::ToString(ease);
    }
}

TEST(EasingFunctionTest, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float at;
        float value;
    };
    // Most values follow by hand: OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and InOutQuad at 0.25 is
    // 2 * 0.25^2 = 0.125. InBack goes below 0 because it pulls back before it moves forward.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},   {Ease::InSine, 0.5f, 0.29289f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.86603f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(game::EasingFunction::Evaluate(c.ease, c.at), c.value, 1e-4f) << game::ToString(c.ease);
    // Back and spring overshoot their end before they settle.
    EXPECT_GT(game::EasingFunction::Evaluate(Ease::OutBack, 0.6f), 1.f);
    EXPECT_GT(game::EasingFunction::Evaluate(Ease::Spring, 0.5f), 1.f);
}

}  // namespace
