#pragma once
// Base of the kit's handlers: serves the events of type T, stateless.
#include <string>
#include <typeindex>

#include "kit/Runtime/Services/Analytics/IAnalyticsEventHandler.h"

namespace kit {

template <typename T>
class AnalyticsEventHandler : public IAnalyticsEventHandler {
public:
    std::type_index EventType() const override { return typeid(T); }
};

// A debug line on the engine console.
void TrackDebugLine(const std::string& line);

}  // namespace kit
