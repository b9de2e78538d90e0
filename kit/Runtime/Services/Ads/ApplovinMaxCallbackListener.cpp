#include "kit/Runtime/Services/Ads/ApplovinMaxCallbackListener.h"

#include <fmt/format.h>

#include "kit/Runtime/Services/Ads/AdsServiceConfig.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "platform/mediation/MediationSdk.h"

namespace kit {

void ApplovinMaxCallbackListener::Init(OmbrakitBaseServices services) {
    auto& sdk = mediation::MediationSdk::Current();
    const std::pair<mediation::AdCallbacks*, AdType> formats[] = {{&sdk.interstitial, AdType::Interstitial},
                                                                  {&sdk.rewarded, AdType::Rewarded},
                                                                  {&sdk.banner, AdType::Banner},
                                                                  {&sdk.mrec, AdType::MRec}};
    for (auto [callbacks, type] : formats)
        subscriptions_.push_back(callbacks->onAdRevenuePaid.Subscribe(
            [services, type](const std::string& unit, const mediation::AdInfo& info) {
                OnAdRevenuePaidEvent(services, type, unit, info);
            }));
    for (auto [callbacks, type] : formats)
        subscriptions_.push_back(
            callbacks->onAdLoaded.Subscribe([services, type](const std::string& unit, const mediation::AdInfo& info) {
                OnAdLoadedEvent(services, type, unit, info);
            }));
    for (auto [callbacks, type] : formats)
        subscriptions_.push_back(callbacks->onAdLoadFailed.Subscribe(
            [services, type](const std::string& unit, const mediation::ErrorInfo& error) {
                OnAdLoadFailedEvent(services, type, unit, error);
            }));
}

void ApplovinMaxCallbackListener::OnAdRevenuePaidEvent(const OmbrakitBaseServices& services, AdType type,
                                                       const std::string& adUnit, const mediation::AdInfo& info) {
    if (info.revenue <= 0) {
        services.Logger->LogWarning(AdsServiceConfig::LoggerOrigin, fmt::format("Illegal revenue [{0}]", info.revenue));
        return;
    }
    services.Analytics->TrackEvent(AdRevenuePaidEvent(type, adUnit, info));
}

void ApplovinMaxCallbackListener::OnAdLoadedEvent(const OmbrakitBaseServices& services, AdType type,
                                                  const std::string& adUnit, const mediation::AdInfo& info) {
    services.Analytics->TrackEvent(AdLoadedEvent(type, adUnit, info));
}

void ApplovinMaxCallbackListener::OnAdLoadFailedEvent(const OmbrakitBaseServices& services, AdType type,
                                                      const std::string& adUnit, const mediation::ErrorInfo& error) {
    services.Analytics->TrackEvent(AdLoadFailedEvent(type, adUnit, error));
}

}  // namespace kit
