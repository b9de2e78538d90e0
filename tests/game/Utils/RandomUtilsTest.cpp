/*
 * Checks the seeded number generator and the shuffles, picks and ranges built on it. Fixed
 * sequences pin the generator's output, so any change to its arithmetic or to the number of draws
 * a helper takes shows up as a different order or value. Several tests copy a generator, let a
 * helper run, and compare the next draws to count how many were used. Tests of the shared
 * generator run inside a World, whose seed option determines its sequence.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/Utils/RandomUtils.h"
#include "game/Utils/SubtractiveRandom.h"
#include "platform/engine/Errors.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using game::RandomUtils;
using game::SubtractiveRandom;

TEST(SubtractiveRandomTest, MatchesTheClassicSeededSequence) {
    SubtractiveRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);

    SubtractiveRandom fortyTwo(42);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(fortyTwo.Next(0, 1000));
    EXPECT_EQ(draws, (std::vector<int>{668, 140, 125, 522, 168}));

    // A negative seed counts as its absolute value.
    SubtractiveRandom minusZero(-0), minusFortyTwo(-42), plusFortyTwo(42);
    EXPECT_EQ(minusFortyTwo.Next(), plusFortyTwo.Next());
    EXPECT_EQ(minusZero.Next(), 1559595546);

    // The largest seeds make the seeding arithmetic wrap around.
    for (int32_t seed : {2147483647, -2147483647 - 1}) {
        SubtractiveRandom largest(seed);
        EXPECT_EQ(largest.Next(), 1559595546);
        EXPECT_EQ(largest.Next(), 1755192844);
        EXPECT_EQ(largest.Next(), 1649316172);
    }
}

TEST(SubtractiveRandomTest, RangeArgumentsAreChecked) {
    SubtractiveRandom r(1);
    EXPECT_THROW(r.Next(-1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(r.Next(5, 4), engine::ArgumentOutOfRangeException);
    // An empty range is allowed and returns its lower bound, while a reversed one raises.
    EXPECT_EQ(r.Next(7, 7), 7);
    for (int i = 0; i < 200; ++i) {
        const int v = r.Next(-2147483647 - 1, 2147483647);  // wider than the generator's own span
        EXPECT_LT(v, 2147483647);
        const double d = r.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

class RandomUtilsTest : public ::testing::Test {
protected:
    test::World world;
};

TEST_F(RandomUtilsTest, SeededShuffleGivesTheClassicOrderOnEveryRun) {
    struct Case {
        std::vector<std::string> input;
        int seed;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {{"A", "B", "C", "D"}, 0, {"A", "B", "D", "C"}},
        {{"A", "B", "C", "D"}, 1, {"B", "C", "D", "A"}},
        {{"A", "B", "C", "D", "E", "F", "G", "H"}, 2147483647, {"D", "G", "B", "A", "C", "E", "H", "F"}},
    };
    for (const auto& c : cases) {
        auto list = c.input;
        RandomUtils::Shuffle(list, c.seed);
        EXPECT_EQ(list, c.expected) << "seed " << c.seed;
        // Shuffling a fresh copy again shows that the order depends on the seed alone and not on
        // earlier draws.
        auto again = c.input;
        RandomUtils::Shuffle(again, c.seed);
        EXPECT_EQ(again, list);
    }
    std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    RandomUtils::Shuffle(digits, 12);  // stage 2 of level 1
    EXPECT_EQ(digits, (std::vector<int>{2, 4, 5, 7, 6, 8, 0, 1, 3, 9}));
}

TEST_F(RandomUtilsTest, ShuffleOfANegativeSeedDrawsFromTheSharedGenerator) {
    std::vector<int> list{1, 2, 3, 4, 5};
    // This is a copy by value, taken before the shuffle, so it stays at the old position while the
    // shared generator moves on.
    SubtractiveRandom copy = RandomUtils::random();
    RandomUtils::Shuffle(list, -1);
    // Four draws were taken from the shared generator.
    for (int i = 0; i < 4; ++i) copy.Next();
    EXPECT_EQ(copy.Next(), RandomUtils::random().Next());
}

TEST_F(RandomUtilsTest, ShortListsAreLeftAloneWithoutADraw) {
    SubtractiveRandom copy = RandomUtils::random();
    std::vector<int> one{9}, none;
    RandomUtils::Shuffle(one, -1);
    RandomUtils::Shuffle(none, -1);
    // A pick from a single element has only one answer and takes no draw either, which the last
    // check would reveal.
    EXPECT_EQ(RandomUtils::GetRandom(one), 9);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(copy.Next(), RandomUtils::random().Next());
}

TEST_F(RandomUtilsTest, PicksRaiseOnListsWithNothingToPick) {
    ASSERT_TRUE(test::ThrowsWithMessage<engine::IndexOutOfRangeException>(
        [&] { RandomUtils::GetRandom(std::vector<int>{}); }, "Array is empty."));
    EXPECT_THROW(RandomUtils::GetRandom(std::vector<int>{}, 1), engine::IndexOutOfRangeException);
    // The only element is also the one to leave out, so nothing remains. This has its own message,
    // apart from that of an empty list.
    ASSERT_TRUE(test::ThrowsWithMessage<engine::IndexOutOfRangeException>(
        [&] { RandomUtils::GetRandom(std::vector<std::string>{"X"}, std::string("X")); },
        "Array contains only the exception item."));
}

TEST_F(RandomUtilsTest, PickWithAnExceptionSkipsOnlyItsFirstOccurrence) {
    const std::vector<std::string> list{"A", "X", "B"};
    std::map<std::string, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[RandomUtils::GetRandom(list, std::string("X"))];
    EXPECT_EQ(seen.count("X"), 0u);
    // The shares of A and B should each be near half of 2000. The standard deviation is about 22,
    // so a margin of 120 is more than five of them.
    EXPECT_NEAR(seen["A"], 1000, 120);
    EXPECT_NEAR(seen["B"], 1000, 120);

    // An exception absent from the list gives a plain pick.
    EXPECT_EQ(RandomUtils::GetRandom(std::vector<int>{5}, 3), 5);
    // Later copies of the exception can be picked.
    std::map<int, int> copies;
    // Only the first 7 is left out, so the second is picked each time and the call does not raise.
    for (int i = 0; i < 200; ++i) ++copies[RandomUtils::GetRandom(std::vector<int>{7, 7}, 7)];
    EXPECT_EQ(copies[7], 200);
}

TEST_F(RandomUtilsTest, IntRangeNeverReachesItsMaximum) {
    SubtractiveRandom r(3);
    // Both start outside the range 0 to 999, so the first draw replaces them.
    int lowest = 1000, highest = -1;
    for (int i = 0; i < 20000; ++i) {
        const int v = RandomUtils::Range(r, 0, 1000);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 999);
    // An empty range still takes its draw: the next draw matches a twin that drew once.
    SubtractiveRandom twin(3), same(3);
    twin.NextDouble();
    EXPECT_EQ(RandomUtils::Range(same, 4, 4), 4);
    EXPECT_EQ(RandomUtils::Range(same, 0, 1000), RandomUtils::Range(twin, 0, 1000));
    // Single precision: the largest draw below 1 rounds up to 1 and would give max itself.
    for (int i = 0; i < 20000; ++i) EXPECT_LT(RandomUtils::Range(r, 16777000, 16777216), 16777216);
}

TEST(RandomUtilsRuntimeTest, TheSharedGeneratorFollowsTheRuntimeSeed) {
    test::WorldOptions options;
    options.seed = 77;
    int first, second;
    {
        test::World w(options);
        first = RandomUtils::random().Next();
    }
    {
        test::World w(options);
        second = RandomUtils::random().Next();
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, SubtractiveRandom(77).Next());
}

enum class Suit { Hearts, Spades };

}  // namespace

// A specialization must be declared in a namespace that encloses the template, so the unnamed
// namespace is closed here and reopened after it. It must also come before the first
// GetRandom<Suit>() call that uses it.
template <>
struct game::EnumValues<Suit> {
    static constexpr std::array values{Suit::Hearts, Suit::Spades};
};

namespace {

TEST(RandomUtilsEnumTest, PicksAmongTheDeclaredValues) {
    test::World world;
    std::map<Suit, int> seen;
    for (int i = 0; i < 200; ++i) ++seen[RandomUtils::GetRandom<Suit>()];
    // About 100 picks of each are expected, so a bound of 50 leaves wide room for chance.
    EXPECT_GT(seen[Suit::Hearts], 50);
    EXPECT_GT(seen[Suit::Spades], 50);
}

}  // namespace
