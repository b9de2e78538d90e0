#pragma once
#include <cstdint>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

// A level (the game sends its global stage number) began; it also becomes the session's current
// level.
class LevelStartEvent : public IAnalyticsEvent {
public:
    explicit LevelStartEvent(int32_t level) : Level(level) {}
    int32_t Level;
};

}  // namespace kit
