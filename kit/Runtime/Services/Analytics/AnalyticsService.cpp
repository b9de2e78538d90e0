#include "kit/Runtime/Services/Analytics/AnalyticsService.h"

#include <exception>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Analytics/AnalyticsServiceConfig.h"

namespace kit {

AnalyticsService::AnalyticsService(std::vector<CpaEvent> cpaEvents, std::string currentConfigVersion,
                                   std::string initialConfigVersion)
    : cpaEvents_(std::move(cpaEvents)) {
    context_.CurrentConfigVersion = std::move(currentConfigVersion);
    context_.InitialConfigVersion = std::move(initialConfigVersion);
}

void AnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    registry_.Register(std::move(eventHandler));
}

void AnalyticsService::Track(AnalyticsEventCall call) {
    try {
        AnalyticsHandlerRegistry::Gates gates;
        gates.debug = Plinquo::debugDevice();
        gates.adjust = false;  // no attribution SDK start yet
        registry_.Dispatch(call, context_, gates);
    } catch (const std::exception& e) {
        Ombrakit::Logger().LogError(AnalyticsServiceConfig::LoggerOrigin, "TrackEvent error", &e);
    }
}

}  // namespace kit
