#pragma once
// Boot step 7: starts the ad-quality SDK, settles consent (through the consent SDK or the game's
// own prompt), builds the ad service chain over the loader chain, starts the mediation SDK and,
// once it has started, sets up the ad slots and switches the lazy ads front to the chain.
//
// The step waits for the switch without a time-out while consent is being settled (the player
// may take as long as they like), but once the mediation SDK has been started it waits at most
// MAX_SDK_START_WAIT seconds of real time: a start that fails or never answers leaves the front
// on the no-op service and the game runs without ads.
#include <memory>
#include <optional>
#include <string>

#include "kit/Runtime/Services/Ads/AdLoadWatchdog.h"
#include "kit/Runtime/Services/Ads/AdsServiceInitializerContext.h"
#include "kit/Runtime/Services/Ads/AmazonAdsLoader.h"
#include "kit/Runtime/Services/Ads/AppHarbrAdsLoader.h"
#include "kit/Runtime/Services/Ads/ApplovinMaxAdsLoader.h"
#include "kit/Runtime/Services/Ads/ApplovinMaxAdsService.h"
#include "kit/Runtime/Services/Ads/ApplovinMaxCallbackListener.h"
#include "kit/Runtime/Services/Ads/ApplovinMaxConfig.h"
#include "kit/Runtime/Services/Ads/IAdsServiceInitializer.h"
#include "kit/Runtime/Services/Ads/RateLimitedAdsService.h"
#include "platform/consent/FormError.h"
#include "platform/engine/Event.h"

namespace mediation {
struct SdkConfiguration;
}

namespace kit {

class AdsServiceInitializer : public IAdsServiceInitializer {
public:
    static constexpr const char* ZERO_IDFA = "00000000-0000-0000-0000-000000000000";
    static constexpr float InitCheckInterval = 0.1f;    // real seconds between polls of the front
    static constexpr float MAX_SDK_START_WAIT = 10.0f;  // real seconds

    explicit AdsServiceInitializer(const AdsServiceInitializerContext& context);

    engine::Routine Initialize() override { return DoInitialize(); }

    // The chain, once built (null before).
    const std::shared_ptr<RateLimitedAdsService>& Service() const { return rateLimited_; }
    const std::shared_ptr<AppHarbrAdsLoader>& Loader() const { return appHarbrLoader_; }
    const std::shared_ptr<AdLoadWatchdog>& Watchdog() const { return adLoadWatchdog_; }
    // What the mediation SDK was told of the player's consent; empty before it was told.
    std::optional<bool> UserConsent() const { return userConsent_; }

    // An empty advertising id or the all-zero one cannot identify the device.
    static bool IsUsableIdfa(const std::string& idfa);

private:
    engine::Routine DoInitialize();
    void InitAppHarbr();
    void OnAppHarbrInitialized(const std::optional<std::string>& error);
    void InitCmp();
    void OnConsentInfoUpdated(std::optional<consent::FormError> error);
    void OnConsentFormDismissed(std::optional<consent::FormError> error);
    void ShowDefaultConsentDialog(const std::string& reason);
    engine::Routine ShowDefaultConsentDialogRoutine(std::string reason);
    void InitAdsService(bool userConsent);
    void InitMaxSdk(bool userConsent);
    void OnMaxSdkInitialized(const mediation::SdkConfiguration& configuration);
    void InitMaxSdkAdUnits();
    // Runs fn only while this initializer lives (SDK callbacks may come later).
    template <typename F>
    auto Guarded(F fn);

    OmbrakitBaseServices services_;
    LazyAdsService* lazyAdsService_;
    AppMarketConfig appMarketConfig_;
    std::shared_ptr<AdLoadWatchdog> adLoadWatchdog_;

    std::shared_ptr<ApplovinMaxConfig> config_;
    std::shared_ptr<ApplovinMaxAdsLoader> maxLoader_;
    std::shared_ptr<AmazonAdsLoader> amazonLoader_;
    std::shared_ptr<AppHarbrAdsLoader> appHarbrLoader_;
    std::shared_ptr<ApplovinMaxAdsService> maxService_;
    std::shared_ptr<RateLimitedAdsService> rateLimited_;
    ApplovinMaxCallbackListener callbackListener_;

    float appHarbrStartTime_ = 0;
    std::optional<float> maxStartedAtRealtime_;
    std::optional<bool> userConsent_;
    bool maxStartFailed_ = false;
    bool gaveUp_ = false;
    engine::Subscription appHarbrInitialized_;
    engine::Subscription maxSdkInitialized_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kit
