#pragma once
#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"

namespace kit {

// Debug-console sink of a handler for events of type T.
template <typename T>
class IDebugEventHandler {
public:
    virtual ~IDebugEventHandler() = default;
    virtual void TrackDebugEvent(const T& e, const AnalyticsGameContext& gameContext) = 0;
};

}  // namespace kit
