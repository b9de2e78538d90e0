#pragma once
// An analytics service for development runs: it logs what it is given and keeps nothing.
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"

namespace game {

class DebugAnalyticsService : public kit::IAnalyticsService {
public:
    void RegisterEventHandler(std::shared_ptr<kit::IAnalyticsEventHandler> eventHandler) override;
    void Track(kit::AnalyticsEventCall call) override;
};

}  // namespace game
