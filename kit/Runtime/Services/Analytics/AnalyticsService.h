#pragma once
// The kit's analytics service, built by the boot once the data service exists. So far it keeps
// the session context and hands each event to its handler's sinks at once; the pending queue
// until the boot's end, the kit's own handlers, the milestones and the attribution start come
// later. Never raises to the tracking caller, except for a second handler of one event type.
#include <memory>
#include <string>
#include <vector>

#include "kit/Runtime/Config/RemoteGameConfig.h"
#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"
#include "kit/Runtime/Services/Analytics/AnalyticsHandlerRegistry.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"

namespace kit {

class AnalyticsService : public IAnalyticsService {
public:
    using GameContext = AnalyticsGameContext;

    AnalyticsService(std::vector<CpaEvent> cpaEvents, std::string currentConfigVersion,
                     std::string initialConfigVersion);

    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    void Track(AnalyticsEventCall call) override;

    const GameContext& Context() const { return context_; }
    const std::vector<CpaEvent>& CpaEvents() const { return cpaEvents_; }

private:
    AnalyticsHandlerRegistry registry_;
    GameContext context_;
    std::vector<CpaEvent> cpaEvents_;
};

}  // namespace kit
