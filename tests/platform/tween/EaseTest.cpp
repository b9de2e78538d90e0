/*
 * Pins the easing curves to known values and then checks how tweens use them. The first tests call
 * Evaluate directly, while the last two need a World, whose Step advances the running tweens.
 * Loops over all curves depend on the Ease values running from 0 to InOutBounce without gaps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "tests/support/World.h"

namespace {

using tween::Ease;

// A curve, a position from 0 to 1, and the value expected there. Back and Elastic may leave the
// range 0 to 1.
struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Points worked out by hand from the curves' definitions (Back overshoot 1.70158; Elastic
// amplitude 1, period 0.3 or 0.45 for in-out).
const EasePoint POINTS[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},
    {Ease::InOutCirc, 0.25f, 0.06698730f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.01196944f},
    {Ease::InOutElastic, 0.75f, 0.98803056f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
};

// Two rows by hand: InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875, and OutBounce at 0.2 is
// still on its first arc, 7.5625 * 0.04 = 0.3025.
TEST(EaseTest, MidPointsOfEveryFamily) {
    for (const auto& p : POINTS)
        EXPECT_NEAR(tween::Evaluate(p.ease, p.t), p.expected, 2e-6f)
            << tween::ToString(p.ease) << " at " << p.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // InOutBounce has to remain the last value; a curve added after it would be skipped here and
    // in NamesRoundTrip.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        // Compared exactly, since a small error at an end point would leave a finished tween
        // beside its target.
        EXPECT_EQ(tween::Evaluate(e, 0.f), 0.f) << tween::ToString(e);
        EXPECT_EQ(tween::Evaluate(e, 1.f), 1.f) << tween::ToString(e);
        // Continuous into the end points (Circ is the steepest there, at about 0.045).
        EXPECT_NEAR(tween::Evaluate(e, 0.999f), 1.f, 0.05f) << tween::ToString(e);
        EXPECT_NEAR(tween::Evaluate(e, 0.001f), 0.f, 0.05f) << tween::ToString(e);
    }
}

TEST(EaseTest, ParametersChangeOvershootAndPeriod) {
    // No overshoot: OutBack degenerates to OutCubic.
    EXPECT_NEAR(tween::Evaluate(Ease::OutBack, 0.5f, 0.f, 0.f), 0.875f, 1e-6f);
    // The call on the right leaves the parameters out and gets the default overshoot, so a larger
    // one must rise higher above 1.
    EXPECT_GT(tween::Evaluate(Ease::OutBack, 0.8f, 3.f, 0.f), tween::Evaluate(Ease::OutBack, 0.8f));
    // A period of 1: one slow swing, at its crest at 0.5.
    EXPECT_NEAR(tween::Evaluate(Ease::OutElastic, 0.5f, 1.f, 1.f), 1.03125f, 1e-6f);
    // Amplitude 2: the first swing reaches further.
    EXPECT_GT(tween::Evaluate(Ease::OutElastic, 0.1f, 2.f, 0.f), tween::Evaluate(Ease::OutElastic, 0.1f));
}

TEST(EaseTest, NamesRoundTrip) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(tween::TryParseEase(tween::ToString(e), parsed)) << i;
        EXPECT_EQ(parsed, e);
    }
    // Fixes one actual spelling, because a round trip alone would pass with any set of distinct
    // names.
    EXPECT_STREQ(tween::ToString(Ease::OutQuad), "OutQuad");
    Ease unused;
    EXPECT_FALSE(tween::TryParseEase("Flash", unused));
}

TEST(EaseTest, TweensDefaultToOutQuadAndSequencesToLinear) {
    test::World w;
    float v = 0;
    tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    w.Step(0.5f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, where a linear default would give 0.5.
    EXPECT_FLOAT_EQ(v, 0.75f);

    float s = 0;
    auto seq = tween::NewSequence();
    // The inner tween is made linear so that only the sequence's own ease can bend the result.
    // With OutQuad on the sequence, 0.25 would become 1 - 0.75 * 0.75 = 0.4375.
    seq.Append(tween::To([&] { return s; }, [&](float x) { s = x; }, 1.f, 1.f).SetEase(Ease::Linear));
    w.Step(0.25f);
    EXPECT_FLOAT_EQ(s, 0.25f);
}

TEST(EaseTest, CurveEaseStretchesOverTheDuration) {
    test::World w;
    float v = 0;
    // A curve over 0..2 s drives a 1 s tween: halfway through the tween reads the curve at 1 s.
    auto curve = engine::AnimationCurve::Linear(0, 0, 2, 1);
    tween::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f).SetEase(curve);
    w.Step(0.5f);
    // The curve rises from 0 to 1 over 2 s and reads 0.5 at 1 s, so a tween towards 10 stands at
    // 5. Reading it at the tween's own 0.5 s would give 2.5.
    EXPECT_NEAR(v, 5.f, 1e-4f);
}

}  // namespace
