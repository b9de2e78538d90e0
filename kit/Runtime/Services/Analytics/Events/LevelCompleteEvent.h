#pragma once
#include <cstdint>
#include <optional>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/Models/LevelProgress.h"

namespace kit {

// A level (the game sends its global stage number) was completed, with how it went when known.
class LevelCompleteEvent : public IAnalyticsEvent {
public:
    explicit LevelCompleteEvent(int32_t level, std::optional<LevelProgress> progress = std::nullopt)
        : Level(level), Progress(progress) {}
    int32_t Level;
    std::optional<LevelProgress> Progress;
};

}  // namespace kit
