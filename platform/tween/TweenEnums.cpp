/*
 * Maps each tween option to a fixed name. The switches have no default, so a compiler can warn
 * when a new enumerator lacks a case; a value outside the enum falls through to "Unknown".
 */
#include "platform/tween/TweenEnums.h"

namespace tween {

const char* ToString(LoopType type) {
    switch (type) {
        case LoopType::Restart:
            return "Restart";
        case LoopType::Yoyo:
            return "Yoyo";
    }
    return "Unknown";
}

const char* ToString(UpdateType type) {
    switch (type) {
        case UpdateType::GameTime:
            return "GameTime";
        case UpdateType::RealTime:
            return "RealTime";
    }
    return "Unknown";
}

const char* ToString(RotateMode mode) {
    switch (mode) {
        case RotateMode::Fast:
            return "Fast";
        case RotateMode::FastBeyond360:
            return "FastBeyond360";
    }
    return "Unknown";
}

}  // namespace tween
