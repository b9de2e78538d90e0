#include "kit/Runtime/Services/Analytics/StoreOnlyAnalyticsService.h"

#include "platform/engine/Errors.h"

namespace kit {

void StoreOnlyAnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    // Refused here rather than at the replay, where the caller is long gone.
    if (!eventHandler) throw engine::ArgumentNullException("eventHandler");
    EventHandlers.push_back(std::move(eventHandler));
}

void StoreOnlyAnalyticsService::Track(AnalyticsEventCall call) {
    Events.push_back(std::move(call));
}

}  // namespace kit
