/*
 * Reports the SDK's revenue, load and load-failure events to analytics for all four ad formats.
 * Initialization subscribes one handler per format and kind of event, and each handler builds the
 * matching analytics event from the SDK's data. Loading state and retries are not touched here:
 * the loader has its own subscriptions to the same events, so neither depends on the other.
 */
#include "kit/Runtime/Services/Ads/ApplovinMaxCallbackListener.h"

#include <fmt/format.h>

#include "kit/Runtime/Services/Ads/AdsServiceConfig.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "platform/mediation/MediationSdk.h"

namespace kit {

// Meant to run once, since a second call would subscribe everything again and report each event
// twice.
void ApplovinMaxCallbackListener::Init(OmbrakitBaseServices services) {
    auto& sdk = mediation::MediationSdk::Current();
    // Holds pointers to the SDK's own callback sets, because subscribing to copies would receive
    // nothing.
    const std::pair<mediation::AdCallbacks*, AdType> formats[] = {{&sdk.interstitial, AdType::Interstitial},
                                                                  {&sdk.rewarded, AdType::Rewarded},
                                                                  {&sdk.banner, AdType::Banner},
                                                                  {&sdk.mrec, AdType::MRec}};
    // By kind of callback, then by format: the order the SDK's callbacks were subscribed in.
    for (const auto& format : formats) {
        // Copied out so the handler can capture it by value. The table is local to this method and
        // gone by the time an event arrives, so a reference into it would dangle.
        const AdType type = format.second;
        subscriptions_.push_back(format.first->onAdRevenuePaid.Subscribe(
            [services, type](const std::string& unit, const mediation::AdInfo& info) {
                OnAdRevenuePaidEvent(services, type, unit, info);
            }));
    }
    for (const auto& format : formats) {
        const AdType type = format.second;
        subscriptions_.push_back(format.first->onAdLoaded.Subscribe(
            [services, type](const std::string& unit, const mediation::AdInfo& info) {
                OnAdLoadedEvent(services, type, unit, info);
            }));
    }
    for (const auto& format : formats) {
        const AdType type = format.second;
        subscriptions_.push_back(format.first->onAdLoadFailed.Subscribe(
            [services, type](const std::string& unit, const mediation::ErrorInfo& error) {
                OnAdLoadFailedEvent(services, type, unit, error);
            }));
    }
}

void ApplovinMaxCallbackListener::OnAdRevenuePaidEvent(const OmbrakitBaseServices& services, AdType type,
                                                       const std::string& adUnit,
                                                       const mediation::AdInfo& info) {
    // Zero and negative amounts are logged and dropped, so they do not enter the revenue figures:
    // 0 stops here, while 0.002 is tracked.
    if (info.revenue <= 0) {
        services.Logger->LogWarning(AdsServiceConfig::LoggerOrigin,
                                    fmt::format("Illegal revenue [{0}]", info.revenue));
        return;
    }
    services.Analytics->TrackEvent(AdRevenuePaidEvent(type, adUnit, info));
}

void ApplovinMaxCallbackListener::OnAdLoadedEvent(const OmbrakitBaseServices& services, AdType type,
                                                  const std::string& adUnit, const mediation::AdInfo& info) {
    services.Analytics->TrackEvent(AdLoadedEvent(type, adUnit, info));
}

void ApplovinMaxCallbackListener::OnAdLoadFailedEvent(const OmbrakitBaseServices& services, AdType type,
                                                      const std::string& adUnit,
                                                      const mediation::ErrorInfo& error) {
    // Only reports the failure, once per failed attempt, so a run of three failed retries gives
    // three events.
    services.Analytics->TrackEvent(AdLoadFailedEvent(type, adUnit, error));
}

}  // namespace kit
