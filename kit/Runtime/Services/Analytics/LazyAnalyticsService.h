#pragma once
// The analytics front the kit hands out from its first use. Until the real service exists it
// keeps registered handlers and tracked events; Initialize hands them over in order, handlers
// first, each event under the type named when it was tracked, and from then on forwards.
#include <memory>

#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Analytics/StoreOnlyAnalyticsService.h"

namespace kit {

class LazyAnalyticsService : public IAnalyticsService {
public:
    LazyAnalyticsService();

    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    void Track(AnalyticsEventCall call) override;

    // Replays the buffer into the real service, then forwards to it. An error of the real service
    // (a second handler for one event type) propagates and leaves the front on the buffer.
    void Initialize(std::shared_ptr<IAnalyticsService> service);
    bool IsInitialized() const { return impl_ != buffer_; }
    // The buffer while the front waits; null once it forwards.
    const StoreOnlyAnalyticsService* Buffer() const { return IsInitialized() ? nullptr : buffer_.get(); }

private:
    std::shared_ptr<StoreOnlyAnalyticsService> buffer_;
    std::shared_ptr<IAnalyticsService> impl_;
};

}  // namespace kit
