#pragma once
// A handler serves one event type (its registry key) and implements any subset of the four sink
// interfaces for that type; a sink it lacks is skipped.
#include <typeindex>

namespace kit {

class IAnalyticsEventHandler {
public:
    virtual ~IAnalyticsEventHandler() = default;
    virtual std::type_index EventType() const = 0;
};

}  // namespace kit
