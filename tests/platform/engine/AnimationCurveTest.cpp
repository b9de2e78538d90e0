#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Math.h"

namespace engine {
namespace {

struct Sample {
    float time;
    float want;
};

void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.want, 1e-5f) << "at " << s.time;
}

TEST(AnimationCurveTest, FactoriesEvaluateAtAndBetweenKeys) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 2, 10), {{0, 0}, {0.5f, 2.5f}, {1, 5}, {1.5f, 7.5f}, {2, 10}});
    ExpectSamples(AnimationCurve::Linear(-1, 4, 1, 0), {{-1, 4}, {0, 2}, {1, 0}});
    // Flat tangents: slow at both ends, 2u^3 - 3u^2 + 1 between.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                  {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}});
    ExpectSamples(AnimationCurve::EaseInOut(1, 10, 3, 20), {{1, 10}, {1.5f, 11.5625f}, {2, 15}, {3, 20}});
    ExpectSamples(AnimationCurve::Constant(0, 5, 3), {{-1, 3}, {0, 3}, {2.5f, 3}, {5, 3}, {6, 3}});
}

TEST(AnimationCurveTest, TangentsAreSlopesPerUnitTime) {
    // Tangents of 1 over a segment two long make a straight line; unscaled they would not.
    AnimationCurve straight({{0, 0, 0, 1}, {2, 2, 1, 0}});
    ExpectSamples(straight, {{0.5f, 0.5f}, {1, 1}, {1.5f, 1.5f}});

    // A peak at the middle key: rising into it, falling out of it, each segment its own length.
    AnimationCurve peak({{0, 0, 0, 0}, {1, 1, 0, 0}, {4, 0, 0, 0}});
    ExpectSamples(peak, {{0.5f, 0.5f}, {1, 1}, {2.5f, 0.5f}, {1.75f, 0.84375f}});

    // Overshoot from steep tangents: u = 0.5 gives (v0 + v1) / 2 + dt * (out0 - in1) / 8.
    AnimationCurve steep({{0, 0, 0, 4}, {1, 1, -4, 0}});
    ExpectSamples(steep, {{0.5f, 1.5f}});
}

TEST(AnimationCurveTest, ClampsOutsideTheKeys) {
    AnimationCurve curve({{1, 2, 5, 5}, {3, 8, -5, -5}});
    ExpectSamples(curve, {{-100, 2}, {0.999f, 2}, {1, 2}, {3, 8}, {3.001f, 8}, {1e9f, 8}});
}

TEST(AnimationCurveTest, FewKeys) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
    AnimationCurve single({{2, 7, 3, 3}});
    ExpectSamples(single, {{-1, 7}, {2, 7}, {10, 7}});
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve curve({{2, 20}, {0, 0}, {1, 10}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.f);
    EXPECT_EQ(curve.keys()[2].time, 2.f);

    curve.AddKey({1.5f, 99});
    curve.AddKey({-1, -10});
    curve.AddKey({1, 11});  // same time as an earlier key: goes after it
    std::vector<float> times, values;
    for (const Keyframe& k : curve.keys()) {
        times.push_back(k.time);
        values.push_back(k.value);
    }
    EXPECT_EQ(times, (std::vector<float>{-1, 0, 1, 1, 1.5f, 2}));
    EXPECT_EQ(values, (std::vector<float>{-10, 0, 10, 11, 99, 20}));
    EXPECT_EQ(curve.Evaluate(1.5f), 99.f);
    EXPECT_EQ(curve.Evaluate(-5), -10.f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    AnimationCurve steps({{0, 1, 0, INF}, {1, 5, INF, INF}, {2, 3, INF, 0}});
    ExpectSamples(steps, {{0.5f, 1}, {0.999f, 1}, {1, 5}, {1.5f, 5}, {2, 3}});
}

TEST(PerlinNoiseTest, SmoothDeterministicAndWithinRange) {
    float lo = 1, hi = 0, sum = 0;
    int n = 0;
    for (float y = -20.f; y < 20.f; y += 0.173f) {
        for (float x = -20.f; x < 20.f; x += 0.191f) {
            float v = Mathf::PerlinNoise(x, y);
            ASSERT_EQ(v, Mathf::PerlinNoise(x, y));
            ASSERT_GE(v, 0.f);
            ASSERT_LE(v, 1.f);
            // Smooth: a small step moves the value by little (the gradient is bounded).
            ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), v, 5e-3f) << x << ", " << y;
            ASSERT_NEAR(Mathf::PerlinNoise(x, y + 1e-3f), v, 5e-3f) << x << ", " << y;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
            ++n;
        }
    }
    // It varies across most of the range and centres on one half.
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
    EXPECT_NEAR(sum / static_cast<float>(n), 0.5f, 0.05f);
}

TEST(PerlinNoiseTest, LatticeAndCellEdges) {
    // Every lattice point sits at the middle value.
    for (float p : {0.f, 1.f, -3.f, 17.f, 255.f, 256.f, 1000.f})
        EXPECT_NEAR(Mathf::PerlinNoise(p, p + 2), 0.5f, 1e-6f);
    // Continuous across cell boundaries, negative ones included.
    for (float edge : {0.f, -1.f, 5.f, -128.f, 256.f}) {
        EXPECT_NEAR(Mathf::PerlinNoise(edge - 1e-4f, 0.37f), Mathf::PerlinNoise(edge + 1e-4f, 0.37f), 1e-3f);
        EXPECT_NEAR(Mathf::PerlinNoise(0.61f, edge - 1e-4f), Mathf::PerlinNoise(0.61f, edge + 1e-4f), 1e-3f);
    }
    // The two axes are not interchangeable.
    EXPECT_NE(Mathf::PerlinNoise(0.3f, 1.7f), Mathf::PerlinNoise(1.7f, 0.3f));
}

TEST(ColorHsvTest, KnownColours) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    const Case cases[] = {
        {0, 1, 1, {1, 0, 0}},
        {1.f / 6, 1, 1, {1, 1, 0}},
        {1.f / 3, 1, 1, {0, 1, 0}},
        {0.5f, 1, 1, {0, 1, 1}},
        {2.f / 3, 1, 1, {0, 0, 1}},
        {5.f / 6, 1, 1, {1, 0, 1}},
        {0, 0, 0.5f, {0.5f, 0.5f, 0.5f}},
        {0, 0, 0, {0, 0, 0}},
        {1.f / 12, 1, 1, {1, 0.5f, 0}},
        {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f}},
    };
    for (const Case& c : cases) {
        Color got = Color::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(got.r, c.rgb.r, 1e-5f) << c.h << " " << c.s << " " << c.v;
        EXPECT_NEAR(got.g, c.rgb.g, 1e-5f) << c.h << " " << c.s << " " << c.v;
        EXPECT_NEAR(got.b, c.rgb.b, 1e-5f) << c.h << " " << c.s << " " << c.v;
        EXPECT_EQ(got.a, 1.f);
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        if (c.s > 0 && c.v > 0) {
            EXPECT_NEAR(h, c.h, 1e-5f);
        }
        EXPECT_NEAR(s, c.v > 0 ? c.s : 0.f, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    // A hue of one is the same red as zero.
    Color red = Color::HSVToRGB(1, 1, 1);
    EXPECT_NEAR(red.r, 1, 1e-6f);
    EXPECT_NEAR(red.b, 0, 1e-6f);
}

TEST(ColorHsvTest, RoundTrip) {
    for (float h = 0; h < 1; h += 0.05f) {
        for (float s = 0.1f; s <= 1; s += 0.15f) {
            for (float v = 0.1f; v <= 1; v += 0.15f) {
                Color c = Color::HSVToRGB(h, s, v);
                float h2, s2, v2;
                Color::RGBToHSV(c, h2, s2, v2);
                ASSERT_NEAR(std::fmod(h2 - h + 1.5f, 1.f) - 0.5f, 0.f, 1e-4f) << h << " " << s << " " << v;
                ASSERT_NEAR(s2, s, 1e-4f);
                ASSERT_NEAR(v2, v, 1e-4f);
            }
        }
    }
}

}  // namespace
}  // namespace engine
