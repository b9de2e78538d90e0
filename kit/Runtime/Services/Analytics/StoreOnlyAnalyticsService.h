#pragma once
// The buffer behind the lazy analytics front: keeps handlers and track calls in order, tests
// nothing and logs nothing. The real service judges them when they are replayed.
#include <memory>
#include <vector>

#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"

namespace kit {

class StoreOnlyAnalyticsService : public IAnalyticsService {
public:
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    void Track(AnalyticsEventCall call) override;

    std::vector<std::shared_ptr<IAnalyticsEventHandler>> EventHandlers;
    std::vector<AnalyticsEventCall> Events;
};

}  // namespace kit
