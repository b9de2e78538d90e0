#pragma once
#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"

namespace kit {

// Platform-client sink of a handler for events of type T.
template <typename T>
class IPlinquoEventHandler {
public:
    virtual ~IPlinquoEventHandler() = default;
    virtual void TrackPlinquoEvent(const T& e, const AnalyticsGameContext& gameContext) = 0;
};

}  // namespace kit
