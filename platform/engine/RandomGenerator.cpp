#include "platform/engine/RandomGenerator.h"

#include <algorithm>

namespace engine {

void RandomGenerator::InitState(uint32_t seed) {
    // Each word follows from the one before (the Mersenne Twister's seeding step), so no seed
    // gives the all-zero state that xorshift never leaves.
    constexpr uint32_t MULTIPLIER = 1812433253u;
    state_.s0 = seed;
    state_.s1 = state_.s0 * MULTIPLIER + 1u;
    state_.s2 = state_.s1 * MULTIPLIER + 1u;
    state_.s3 = state_.s2 * MULTIPLIER + 1u;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span can exceed INT_MAX; scaling instead of a modulo keeps every value equally likely
    // to within 2^-32.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    float v = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding in the sum may step just past a bound.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float RandomGenerator::Value() {
    // 23 bits divide exactly into a float, and both 0 and 1 are reachable.
    constexpr uint32_t MASK = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & MASK) / static_cast<float>(MASK);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    // Rejection keeps the points uniform over the disc and never outside it.
    for (;;) {
        float x = Range(-1.f, 1.f), y = Range(-1.f, 1.f);
        if (x * x + y * y <= 1.f) return {x, y};
    }
}

}  // namespace engine
