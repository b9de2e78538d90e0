#pragma once
// How a finished level went; optional on the level-complete and level-fail events.
#include <cstdint>

namespace kit {

struct LevelProgress {
    float durationSec = 0;
    int32_t moveCount = 0;
};

}  // namespace kit
