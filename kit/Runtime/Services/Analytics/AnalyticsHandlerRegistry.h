#pragma once
// The handler table of an analytics service and the delivery of one event to its handler's
// sinks: debug, Firebase, platform client, attribution, in that order. A failing sink is logged
// and the next one still runs; nothing raises to the tracking caller.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "kit/Runtime/Services/Analytics/AnalyticsEventCall.h"
#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEventHandler.h"

namespace kit {

class AnalyticsHandlerRegistry {
public:
    // Sinks the service switches off for the moment; a switched-off sink is skipped silently.
    struct Gates {
        bool debug = true;   // the debug console: debug devices only
        bool adjust = true;  // the attribution SDK, when it is enabled
        // With the attribution SDK off, log the error "Adjust disabled" in its place.
        bool reportAdjustOff = false;
    };

    // Raises an argument error "Event handler already registered for {0}" when the handler's
    // event type is taken; the first handler stays.
    void Register(std::shared_ptr<IAnalyticsEventHandler> eventHandler);
    IAnalyticsEventHandler* Find(std::type_index eventType) const;
    size_t Count() const { return handlers_.size(); }

    // Hands the call to the handler registered under its named type; without one, logs the
    // warning "No event handler found for [{0}]" and returns false.
    bool Dispatch(const AnalyticsEventCall& call, const AnalyticsGameContext& gameContext, Gates gates) const;

private:
    std::unordered_map<std::type_index, std::shared_ptr<IAnalyticsEventHandler>> handlers_;
};

}  // namespace kit
