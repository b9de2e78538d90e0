#pragma once
// The kit's analytics service. So far only its context type: the service itself, with its
// pending queue and class side effects, is built with the kit's boot.
#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"

namespace kit {

class AnalyticsService {
public:
    using GameContext = AnalyticsGameContext;
};

}  // namespace kit
