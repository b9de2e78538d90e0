#pragma once
#include <string>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

// A subsystem finished starting: its name and version, start and finish in seconds since the
// process started.
class SubsystemLoadEvent : public IAnalyticsEvent {
public:
    SubsystemLoadEvent(std::string name, std::string version, float start, float finish)
        : SubsystemName(std::move(name)),
          SubsystemVersion(std::move(version)),
          StartProcessTime(start),
          FinishProcessTime(finish) {}
    std::string SubsystemName;
    std::string SubsystemVersion;
    float StartProcessTime;
    float FinishProcessTime;
};

}  // namespace kit
