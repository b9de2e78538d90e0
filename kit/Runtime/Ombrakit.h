#pragma once
// The single entry point of the publisher service kit, static part: the services reached from
// anywhere, at any time. The ads and analytics fronts exist from the first use and answer (or
// buffer) until the real services come; the data and store services raise "Ombrakit is not
// initialized" until the boot has set them.
//
// The state lives in the running engine::Runtime, so a new runtime starts with a fresh kit.
#include <memory>

#include "kit/Runtime/Services/Ads/IAdsService.h"
#include "kit/Runtime/Services/Ads/LazyAdsService.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Analytics/LazyAnalyticsService.h"
#include "kit/Runtime/Services/AppStore/IAppStoreService.h"
#include "kit/Runtime/Services/Data/IDataService.h"

namespace kit {

class Ombrakit {
public:
    static constexpr const char* NOT_INITIALIZED = "Ombrakit is not initialized";

    // True once the boot has finished; never raises.
    static bool Initialized();
    // From the boot's data step on; before, raises engine::InvalidOperationException.
    static IDataService& Data();
    // The lazy ads front.
    static IAdsService& Ads();
    // The lazy analytics front.
    static IAnalyticsService& Analytics();
    // Once initialized; before, raises engine::InvalidOperationException.
    static IAppStoreService& AppStore();

    // --- Seams of the boot sequence, called by it in this order; nothing else calls them. ---

    // Data step: from now on Data() answers.
    static void SetDataService(std::shared_ptr<IDataService> service);
    // Analytics step: hands the buffered handlers and events to the real service (may raise as
    // LazyAnalyticsService::Initialize does).
    static void SetAnalyticsService(std::shared_ptr<IAnalyticsService> service);
    // End of the ads start-up: switches the ads front to the real service.
    static void SetAdsService(std::shared_ptr<IAdsService> service);
    // In-app review step.
    static void SetAppStoreService(std::shared_ptr<IAppStoreService> service);
    // Last step: Initialized() turns true and AppStore() answers.
    static void MarkInitialized();

    // The fronts as their own types, for the boot's steps.
    static LazyAdsService& LazyAds();
    static LazyAnalyticsService& LazyAnalytics();

private:
    // Process-wide state, one per runtime; made on first use of any accessor, fronts first.
    struct Statics {
        LazyAdsService adsService;
        LazyAnalyticsService analyticsService;
        std::shared_ptr<IDataService> dataService;
        std::shared_ptr<IAppStoreService> appStoreService;
        bool initialized = false;
    };
    static Statics& State();
};

}  // namespace kit
