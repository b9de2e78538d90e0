#pragma once
#include <cstdint>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

// A start of the game: the session's serial number and whether the configuration was local.
class GameStartEvent : public IAnalyticsEvent {
public:
    GameStartEvent(int32_t sessionId, bool isLocalConfig)
        : SessionId(sessionId), IsLocalConfig(isLocalConfig) {}
    int32_t SessionId;
    bool IsLocalConfig;
};

}  // namespace kit
