#pragma once
#include <cstdint>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

// A level was restarted.
class LevelRestartEvent : public IAnalyticsEvent {
public:
    explicit LevelRestartEvent(int32_t level) : Level(level) {}
    int32_t Level;
};

}  // namespace kit
