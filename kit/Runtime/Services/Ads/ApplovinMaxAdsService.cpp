/*
 * Runs the show requests and keeps the loader chain supplied with reloads. A full-screen request
 * passes the enabled switch and the readiness check, then leaves its callback in the loader's
 * context and starts the ad. The loader completes that callback later from an ad event, while a
 * disabled or unready request is answered false before the method returns. The constructor
 * connects the chain's reload events to its Load methods and the destructor disconnects them;
 * loads are started from here in no other way.
 */
#include "kit/Runtime/Services/Ads/ApplovinMaxAdsService.h"

#include "kit/Runtime/Services/Ads/AdsServiceConfig.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "platform/mediation/MediationSdk.h"

namespace kit {

namespace {
const std::string O = AdsServiceConfig::LoggerOrigin;

// The caller's callback behind a guard: whatever completes the show, it runs at most once.
IAdsService::ShowCallback Once(IAdsService::ShowCallback callback) {
    // Copying a std::function copies what it captures, so the callback sits behind a shared
    // pointer: all copies of the guard share it, and using one uses up all.
    auto pending = std::make_shared<IAdsService::ShowCallback>(std::move(callback));
    return [pending](bool result) {
        // Emptied before the call, so a callback that leads back here finds nothing left. If true
        // arrives first and false later, the second call passes on an empty function and ends
        // there.
        IAdsService::ShowCallback cb = std::move(*pending);
        *pending = nullptr;
        ApplovinMaxAdsService::SafeInvoke(cb, result);
    };
}
}  // namespace

ApplovinMaxAdsService::ApplovinMaxAdsService(std::shared_ptr<IAdsLoader> loader,
                                             OmbrakitBaseServices services,
                                             std::shared_ptr<ApplovinMaxConfig> config)
    : loader_(std::move(loader)), services_(services), config_(std::move(config)) {
    // A plain pointer, because the handlers are stored inside the loader chain: a shared_ptr
    // captured there would make the chain own itself and never be freed.
    IAdsLoader* l = loader_.get();
    ILoggerService* log = services_.Logger;
    interstitialReload_ = loader_->AddOnInterstitialReloadRequired([l, log] {
        log->Log(O, "Reloading interstitial");
        // Goes to the loader the service was given, not to the one that raised the event, so outer
        // layers take part in each reload.
        l->LoadInterstitial();
    });
    rewardedReload_ = loader_->AddOnRewardedReloadRequired([l, log] {
        log->Log(O, "Reloading rewarded");
        l->LoadRewarded();
    });
}

ApplovinMaxAdsService::~ApplovinMaxAdsService() {
    // The loader is shared and may outlive the service, so its handlers are taken off here;
    // otherwise later reload events would still run them.
    loader_->RemoveOnInterstitialReloadRequired(interstitialReload_);
    loader_->RemoveOnRewardedReloadRequired(rewardedReload_);
}

void ApplovinMaxAdsService::SafeInvoke(const ShowCallback& callback, bool result) {
    if (!callback) return;
    try {
        callback(result);
    } catch (...) {
        // Runs inside the mediation's ad events: the caller's failure is its own, not theirs.
    }
}

void ApplovinMaxAdsService::ShowBanner() {
    // When banners are disabled, neither the shown flag nor the SDK is touched.
    if (!config_->BannerEnabled()) return;
    loader_->Context().BannerShown = true;
    mediation::MediationSdk::Current().ShowBanner(config_->ADUnitBanner());
}

void ApplovinMaxAdsService::HideBanner() {
    // Hiding does not check the switch, so a banner already on screen can still be removed after
    // banners are disabled.
    loader_->Context().BannerShown = false;
    mediation::MediationSdk::Current().HideBanner(config_->ADUnitBanner());
}

void ApplovinMaxAdsService::ShowMrec() {
    if (!config_->MrecEnabled()) return;
    loader_->Context().MrecShown = true;
    mediation::MediationSdk::Current().ShowMRec(config_->ADUnitMrec());
}

void ApplovinMaxAdsService::HideMrec() {
    loader_->Context().MrecShown = false;
    mediation::MediationSdk::Current().HideMRec(config_->ADUnitMrec());
}

bool ApplovinMaxAdsService::IsInterstitialReady() {
    // Without a configured ad unit the format counts as not ready, and the SDK is not asked.
    if (config_->ADUnitInterstitial().empty()) return false;
    return mediation::MediationSdk::Current().IsInterstitialReady(config_->ADUnitInterstitial());
}

bool ApplovinMaxAdsService::IsRewardedAdReady() {
    if (config_->ADUnitRewarded().empty()) return false;
    return mediation::MediationSdk::Current().IsRewardedAdReady(config_->ADUnitRewarded());
}

void ApplovinMaxAdsService::ShowInterstitial(const std::string& placementId, ShowCallback callback) {
    services_.Logger->Log(O, "ShowInterstitial requested [" + placementId + "]");
    if (!config_->InterEnabled()) {
        services_.Logger->Log(O, "Interstitial disabled [" + placementId + "]");
        // A disabled format is answered before any analytics, so it leaves no request event.
        SafeInvoke(callback, false);
        return;
    }
    // Tracked before the readiness check, so a request event is followed by either a start or a
    // no-fill event.
    services_.Analytics->TrackEvent(AdRequestEvent(AdType::Interstitial, placementId));
    if (IsInterstitialReady()) {
        services_.Logger->Log(O, "ShowInterstitial ready [" + placementId + "]");
        AdsLoaderContext& context = loader_->Context();
        // An ad still on screen is answered first: its caller must not wait for ever.
        if (context.InterstitialInvalidationCallback) {
            // If A is still pending when B is shown, A receives false and B takes the slot. A was
            // stored behind the guard, so a later ad event cannot answer it again and its
            // exceptions do not reach this method.
            auto previous = std::move(context.InterstitialInvalidationCallback);
            context.InterstitialInvalidationCallback = nullptr;
            previous(false);
        }
        // Stored before the SDK is told to show, so a display failure reported during that call
        // finds the callback to complete.
        context.InterstitialInvalidationCallback = Once(std::move(callback));
        mediation::MediationSdk::Current().ShowInterstitial(config_->ADUnitInterstitial(), placementId, {});
        services_.Analytics->TrackEvent(AdStartEvent(AdType::Interstitial, placementId));
        // Read by the loader when the ad closes, to name the placement in the shown event.
        context.LastInterstitialPlacementId = placementId;
        return;
    }
    services_.Logger->Log(O, "Interstitial not ready [" + placementId + "]");
    services_.Analytics->TrackEvent(AdNoFillEvent(AdType::Interstitial, placementId));
    // Nothing was stored in the context on this path, so the caller is answered directly.
    SafeInvoke(callback, false);
}

void ApplovinMaxAdsService::ShowRewardedAd(const std::string& placementId, ShowCallback callback) {
    services_.Logger->Log(O, "ShowRewardedAd requested [" + placementId + "]");
    if (!config_->RewardEnabled()) {
        services_.Logger->Log(O, "Rewarded disabled [" + placementId + "]");
        SafeInvoke(callback, false);
        return;
    }
    services_.Analytics->TrackEvent(AdRequestEvent(AdType::Rewarded, placementId));
    if (IsRewardedAdReady()) {
        services_.Logger->Log(O, "ShowRewardedAd ready [" + placementId + "]");
        AdsLoaderContext& context = loader_->Context();
        if (context.RewardedInvalidationCallback) {
            auto previous = std::move(context.RewardedInvalidationCallback);
            context.RewardedInvalidationCallback = nullptr;
            previous(false);
        }
        // Receives true only if a reward was recorded before the ad closed; closing early or
        // failing to display gives false.
        context.RewardedInvalidationCallback = Once(std::move(callback));
        mediation::MediationSdk::Current().ShowRewardedAd(config_->ADUnitRewarded(), placementId, {});
        services_.Analytics->TrackEvent(AdStartEvent(AdType::Rewarded, placementId));
        // Also names the placement in the reward event, which is tracked while the ad is still
        // open.
        context.LastRewardedPlacementId = placementId;
        return;
    }
    services_.Logger->Log(O, "Rewarded not ready [" + placementId + "]");
    services_.Analytics->TrackEvent(AdNoFillEvent(AdType::Rewarded, placementId));
    SafeInvoke(callback, false);
}

}  // namespace kit
