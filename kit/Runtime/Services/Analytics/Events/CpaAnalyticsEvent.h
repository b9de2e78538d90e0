#pragma once
#include <memory>
#include <string>

#include "kit/Runtime/Services/Analytics/Handlers/AnalyticsEventHandler.h"
#include "kit/Runtime/Services/Analytics/IAdjustEventHandler.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

// A milestone reached: the attribution event token to send. Its one handler, shared by the
// process, sends only to the attribution SDK.
class CpaAnalyticsEvent : public IAnalyticsEvent {
public:
    class EventHandler : public AnalyticsEventHandler<CpaAnalyticsEvent>,
                         public IAdjustEventHandler<CpaAnalyticsEvent> {
    public:
        void TrackAdjustEvent(const CpaAnalyticsEvent& e, const AnalyticsGameContext& context) override;
    };
    static const std::shared_ptr<EventHandler>& Handler();

    explicit CpaAnalyticsEvent(std::string eventKey) : EventKey(std::move(eventKey)) {}
    std::string EventKey;
};

}  // namespace kit
