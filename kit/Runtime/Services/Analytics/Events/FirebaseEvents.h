#pragma once
// Firebase's own events; nothing in the kit raises them today, and only the exception has a
// handler.
#include <string>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

class FirebaseExceptionEvent : public IAnalyticsEvent {
public:
    explicit FirebaseExceptionEvent(std::string message) : Message(std::move(message)) {}
    std::string Message;
};

class FirebaseInitEvent : public IAnalyticsEvent {
public:
    FirebaseInitEvent(float timeSinceStart, float remoteConfigSyncTime)
        : TimeSinceStart(timeSinceStart), RemoteConfigSyncTime(remoteConfigSyncTime) {}
    float TimeSinceStart;
    float RemoteConfigSyncTime;
};

}  // namespace kit
