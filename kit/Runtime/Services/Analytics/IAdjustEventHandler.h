#pragma once
#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"

namespace kit {

// Attribution sink of a handler for events of type T.
template <typename T>
class IAdjustEventHandler {
public:
    virtual ~IAdjustEventHandler() = default;
    virtual void TrackAdjustEvent(const T& e, const AnalyticsGameContext& gameContext) = 0;
};

}  // namespace kit
