#pragma once
// Knuth's subtractive generator with the classic Random(seed) seeding, bit for bit, so that
// a seed gives the same sequence on every run and device.
#include <array>
#include <cstdint>

namespace game {

class SubtractiveRandom {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    // A negative seed counts as its absolute value.
    explicit SubtractiveRandom(int32_t seed);

    // [0, MBIG).
    int32_t Next();
    // [0, maxValue); a negative maximum raises an argument-out-of-range error.
    int32_t Next(int32_t maxValue);
    // [minValue, maxValue); min above max raises an argument-out-of-range error.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // [0, 1).
    double NextDouble();

private:
    int32_t InternalSample();
    double Sample();
    double SampleForLargeRange();

    std::array<int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace game
