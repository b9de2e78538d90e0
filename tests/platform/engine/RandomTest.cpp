/*
 * Tests RandomGenerator for repeatable sequences, exact range bounds and even spread. Some tests
 * draw many values from a fixed seed, so their counts are the same on every run. Others use
 * StateBefore and SetState to plant one chosen draw, since extremes such as all bits set would
 * hardly turn up by chance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "platform/engine/RandomGenerator.h"

namespace engine {
namespace {

std::vector<uint32_t> Draw(RandomGenerator& rng, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(rng.NextUInt());
    return out;
}

// The state whose next draw is `out`: with s0 = 0 the step reduces to s3 ^ (s3 >> 19), which
// this inverts.
RandomGenerator::State StateBefore(uint32_t out) {
    // One xor is enough because shifting by 19 twice moves every bit out of the 32. For 0xFFFFFFFF
    // the state is 0xFFFFE000; shifted right by 19 that is 0x1FFF, and the xor of the two restores
    // 0xFFFFFFFF.
    return {0, 0, 0, out ^ (out >> 19)};
}

TEST(RandomGeneratorTest, SameSeedGivesTheSameSequence) {
    RandomGenerator a(12345), b(12345), other(12346);
    std::vector<uint32_t> first = Draw(a, 1000);
    EXPECT_EQ(first, Draw(b, 1000));
    EXPECT_NE(first, Draw(other, 1000));

    a.InitState(12345);
    EXPECT_EQ(Draw(a, 1000), first);

    // A saved state resumes the sequence where it was taken.
    RandomGenerator::State mid = a.GetState();
    std::vector<uint32_t> next = Draw(a, 10);
    b.SetState(mid);
    EXPECT_EQ(Draw(b, 10), next);
}

TEST(RandomGeneratorTest, EverySeedStartsAWorkingSequence) {
    // Seed 0 matters most: a state of four zeros would yield zero forever.
    for (uint32_t seed : {0u, 1u, 0xFFFFFFFFu, 0x80000000u}) {
        RandomGenerator rng(seed);
        std::vector<uint32_t> v = Draw(rng, 64);
        std::sort(v.begin(), v.end());
        // After sorting, equal draws are neighbours, so unique returns the end only if all 64
        // differ.
        EXPECT_EQ(std::unique(v.begin(), v.end()), v.end()) << "seed " << seed;
    }
}

TEST(RandomGeneratorTest, IntRangeExcludesTheTop) {
    RandomGenerator rng(7);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) {
        int v = rng.Range(10, 13);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 13);
        ++counts[v - 10];
    }
    // Each of 10, 11 and 12 is expected 10000 times; the standard deviation is about 82, so 600
    // leaves wide room.
    for (int c : counts) EXPECT_NEAR(c, 10000, 600);

    for (int i = 0; i < 1000; ++i) {
        int v = rng.Range(-5, -4);
        ASSERT_EQ(v, -5);
        // The width of this range is 4294967295, which does not fit in an int.
        int wide = rng.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // The largest draw still stays below the top.
    rng.SetState(StateBefore(0xFFFFFFFFu));
    EXPECT_EQ(rng.Range(0, 3), 2);
    // Planted again because the draw above has already moved the state on.
    rng.SetState(StateBefore(0xFFFFFFFFu));
    EXPECT_EQ(rng.Range(INT_MIN, INT_MAX), INT_MAX - 1);
}

TEST(RandomGeneratorTest, EmptyOrReversedIntRangeGivesTheMinimum) {
    RandomGenerator rng(3);
    // The third pair would overflow if the bounds were subtracted as ints before being compared.
    const std::pair<int, int> cases[] = {{4, 4}, {4, 3}, {INT_MAX, INT_MIN}, {0, -100}};
    for (auto [lo, hi] : cases) {
        for (int i = 0; i < 20; ++i) ASSERT_EQ(rng.Range(lo, hi), lo) << lo << ", " << hi;
    }
}

TEST(RandomGeneratorTest, FloatRangeIncludesBothBounds) {
    RandomGenerator rng(11);
    for (int i = 0; i < 10000; ++i) {
        float v = rng.Range(-2.5f, 7.25f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 7.25f);
        float u = rng.Value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
    // The extreme draws reach the bounds exactly.
    struct Case {
        uint32_t draw;
        float lo, hi, want;
    };
    // 0x007FFFFF has its low 23 bits all set and must give the upper bound; 0xFF800000 has them
    // all clear and must give the lower. Results are compared exactly, and equal bounds must
    // return that bound for any draw.
    const Case cases[] = {
        {0x007FFFFFu, 0.1f, 0.7f, 0.7f},
        {0xFF800000u, 0.1f, 0.7f, 0.1f},
        {0x007FFFFFu, -3.f, 1e7f, 1e7f},
        {0x007FFFFFu, 2.f, 2.f, 2.f},
        {0x12345678u, 2.f, 2.f, 2.f},
        // min + (max - min) rounds past max here.
        {0x007FFFFFu, -7.95331144f, 0.668970108f, 0.668970108f},
    };
    for (const Case& c : cases) {
        rng.SetState(StateBefore(c.draw));
        EXPECT_EQ(rng.Range(c.lo, c.hi), c.want) << std::hex << c.draw;
    }
    rng.SetState(StateBefore(0x007FFFFFu));
    EXPECT_EQ(rng.Value(), 1.f);
    rng.SetState(StateBefore(0));
    EXPECT_EQ(rng.Value(), 0.f);
}

TEST(RandomGeneratorTest, InsideUnitCircleFillsTheDisc) {
    RandomGenerator rng(5);
    int quadrants[4] = {};
    int inner = 0;
    constexpr int N = 20000;
    for (int i = 0; i < N; ++i) {
        Vector2 p = rng.InsideUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.f);
        // Adds 1 for x at or above zero and 2 for y, so a point at the upper left is counted in
        // quadrant 2.
        ++quadrants[(p.x >= 0) + 2 * (p.y >= 0)];
        // A squared length of 0.25 is half the radius. Picking the radius evenly would put about
        // 10000 points here instead of 5000.
        if (p.SqrMagnitude() <= 0.25f) ++inner;
    }
    for (int q : quadrants) EXPECT_NEAR(q, N / 4, N / 40);
    // Uniform over the area: a quarter of the points lie within half the radius.
    EXPECT_NEAR(inner, N / 4, N / 40);
}

}  // namespace
}  // namespace engine
