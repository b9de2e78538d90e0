#include "game/Utils/RandomUtils.h"

#include <cstdint>

#include "platform/engine/Runtime.h"

namespace game {

namespace {
struct SharedRandom {
    SubtractiveRandom generator{
        static_cast<int32_t>(engine::Runtime::Current()->Options().seed & 0x7fffffffu)};
};
}  // namespace

SubtractiveRandom& RandomUtils::random() {
    return engine::Runtime::Current()->GetService<SharedRandom>().generator;
}

int RandomUtils::Range(SubtractiveRandom& generator, int min, int max) {
    // Drawn even for an empty range, so that later draws of a seeded generator stay in step.
    const float r = static_cast<float>(generator.NextDouble());
    if (min == max) return min;
    const float x = static_cast<float>(max - min) * r + static_cast<float>(min);
    const int result = static_cast<int>(std::floor(x));
    // Single-precision rounding can land on max itself.
    return result == max ? max - 1 : result;
}

float RandomUtils::Range(SubtractiveRandom& generator, float min, float max) {
    const float r = static_cast<float>(generator.NextDouble());
    return (max - min) * r + min;
}

bool RandomUtils::NextBoolean(SubtractiveRandom& generator) {
    return generator.NextDouble() > 0.5;
}

float RandomUtils::NextFloat(SubtractiveRandom& generator) {
    return static_cast<float>(generator.NextDouble());
}

}  // namespace game
