#pragma once
#include <string>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

// One of the engine's start-up phases and when it ran, in seconds since the process started.
class EngineLoadEvent : public IAnalyticsEvent {
public:
    EngineLoadEvent(std::string phase, float processTime)
        : Phase(std::move(phase)), ProcessTime(processTime) {}
    std::string Phase;
    float ProcessTime;
};

}  // namespace kit
