#pragma once
// The engine's seedable random generator (xorshift128 state seeded from one integer).
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0) { InitState(seed); }
    void InitState(uint32_t seed);
    uint32_t NextUInt();
    // [min, max) for ints; min when max <= min.
    int Range(int minInclusive, int maxExclusive);
    // [min, max] for floats.
    float Range(float minInclusive, float maxInclusive);
    // [0, 1] inclusive.
    float Value();
    Vector2 InsideUnitCircle();
    struct State {
        uint32_t s0, s1, s2, s3;
    };
    State GetState() const { return state_; }
    void SetState(State s) { state_ = s; }

private:
    State state_{};
};

}  // namespace engine
