#include "kit/Runtime/Services/Analytics/LazyAnalyticsService.h"

#include "platform/engine/Errors.h"

namespace kit {

LazyAnalyticsService::LazyAnalyticsService()
    : buffer_(std::make_shared<StoreOnlyAnalyticsService>()), impl_(buffer_) {}

void LazyAnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    impl_->RegisterEventHandler(std::move(eventHandler));
}

void LazyAnalyticsService::Track(AnalyticsEventCall call) {
    impl_->Track(std::move(call));
}

void LazyAnalyticsService::Initialize(std::shared_ptr<IAnalyticsService> service) {
    if (!service) throw engine::ArgumentNullException("service");
    if (impl_ == buffer_) {
        // By index: a handler's sink may track or register through this front while the replay
        // runs, which lands in the buffer and is handed over in the same pass.
        auto& handlers = buffer_->EventHandlers;
        auto& events = buffer_->Events;
        size_t h = 0, e = 0;
        while (h < handlers.size() || e < events.size()) {
            while (h < handlers.size()) service->RegisterEventHandler(handlers[h++]);
            if (e < events.size()) {
                AnalyticsEventCall call = events[e++];
                service->Track(std::move(call));
            }
        }
        handlers.clear();
        events.clear();
    }
    impl_ = std::move(service);
}

}  // namespace kit
