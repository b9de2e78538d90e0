#pragma once
// The per-process analytics context that every sink receives; known to the game and to handlers
// as AnalyticsService::GameContext. Kept apart from the service so that the sink interfaces need
// not include the service.
#include <cstdint>
#include <string>

namespace kit {

struct AnalyticsGameContext {
    std::string CurrentConfigVersion;
    std::string InitialConfigVersion;
    int32_t SessionId = 0;
    int32_t SessionEventId = 0;
    int32_t CurrentLevel = 0;
};

}  // namespace kit
