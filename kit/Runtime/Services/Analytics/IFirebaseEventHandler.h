#pragma once
#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

// Firebase sink of a handler for events of type T; the extender may be null.
template <typename T>
class IFirebaseEventHandler {
public:
    virtual ~IFirebaseEventHandler() = default;
    virtual void TrackFirebaseEvent(const T& e, const AnalyticsGameContext& gameContext,
                                    IAnalyticsEvent::IExtender* extender) = 0;
};

}  // namespace kit
