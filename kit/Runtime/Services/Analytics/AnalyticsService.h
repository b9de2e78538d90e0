#pragma once
// The kit's analytics service. Keeps the session context, queues every track call until the kit
// reports itself initialized and then handles the queue in order ahead of the next call, applies
// the side effects of the session, level, milestone and crash-report events, and hands each
// event to the one handler registered for the type named at its call: debug console, Firebase,
// platform client, attribution SDK. It owns the milestone service, starts the attribution SDK and
// reports the start-up timings. One re-entrant lock is held across a whole track call, so a
// track call from inside a handling on the same thread is handled at once, nested.
//
// Never raises to the tracking caller, except for a second handler of one event type.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kit/Runtime/Config/RemoteGameConfig.h"
#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"
#include "kit/Runtime/Services/Analytics/AnalyticsHandlerRegistry.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"

namespace attribution {
struct AdjustAttribution;
}

namespace kit {

class CpaEventsService;

// The record the platform client receives as "conversion_data".
struct AttributionInfo {
    std::string adid, network, campaign, adgroup, creative, trackerToken, currency;
    std::optional<double> cost;
    // Members in the order above; an absent cost is null.
    std::string ToJson() const;
};

class AnalyticsService : public IAnalyticsService {
public:
    using GameContext = AnalyticsGameContext;

    AnalyticsService(std::vector<CpaEvent> cpaEvents, std::string currentConfigVersion,
                     std::string initialConfigVersion);
    ~AnalyticsService() override;

    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    void Track(AnalyticsEventCall call) override;

    const GameContext& Context() const { return _gameContext; }
    const std::vector<CpaEvent>& CpaEvents() const { return cpaEvents_; }
    CpaEventsService& Milestones() { return *_cpaEventsService; }
    size_t PendingCount();
    size_t HandlerCount();

private:
    void Handle(const AnalyticsEventCall& call);
    void ApplySideEffects(const IAnalyticsEvent& e);
    void ReportToCrashlytics(const IAnalyticsEvent& e);
    void StartAdjust();
    void ReportSystemLoadTracking();
    void HandleAttributionChange(const attribution::AdjustAttribution& attribution);

    std::recursive_mutex lock_;
    AnalyticsHandlerRegistry _handlers;
    GameContext _gameContext;
    std::vector<CpaEvent> cpaEvents_;
    std::vector<AnalyticsEventCall> _eventsQueue;
    std::unique_ptr<CpaEventsService> _cpaEventsService;
};

}  // namespace kit
