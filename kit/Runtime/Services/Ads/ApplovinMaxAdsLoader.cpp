/*
 * Turns the SDK's ad events into loading state, retries and the final answer to a show. A load
 * sets its flag, the loaded or failed event clears it, and a failure schedules a delayed reload,
 * while a closed or undisplayable ad asks for one at once. Reloading means raising an event: a
 * registered handler has to call the Load method. Retry counts, placement ids, pending callbacks
 * and the earned reward sit in a context shared by reference with the show flow. Each full-screen
 * format must be initialized before its first load, or the outcome reaches no handler here.
 */
#include "kit/Runtime/Services/Ads/ApplovinMaxAdsLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kit/Runtime/Services/Ads/AdsServiceConfig.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "kit/Runtime/Services/Threading/IThreadingService.h"
#include "platform/mediation/MediationSdk.h"

namespace kit {

namespace {
const std::string O = AdsServiceConfig::LoggerOrigin;
}

ApplovinMaxAdsLoader::ApplovinMaxAdsLoader(OmbrakitBaseServices services,
                                           std::shared_ptr<ApplovinMaxConfig> config)
    : services_(services), config_(std::move(config)) {}

// Computes two to the power of the failure count, with the exponent held between 1 and 5. So 0 or
// 1 failure gives 2 seconds, 3 give 8, and 9 give 32.
float ApplovinMaxAdsLoader::BackoffDelay(int failures) {
    return std::ldexp(1.f, std::clamp(failures, 1, MAX_BACKOFF_EXPONENT));
}

void ApplovinMaxAdsLoader::InitializeInterstitial() {
    auto& cb = mediation::MediationSdk::Current().interstitial;
    // Needs a shared_ptr that already owns the loader, so this cannot move into the constructor:
    // the weak reference would be empty and no handler would act.
    std::weak_ptr<ApplovinMaxAdsLoader> weak = weak_from_this();
    // Wraps a method without parameters in a handler that accepts and drops whatever the event
    // passes. That lets one helper serve events with different arguments, such as ad info for a
    // load and an error for a failure.
    auto on = [weak](void (ApplovinMaxAdsLoader::*f)()) {
        return [weak, f](auto&&...) {
            if (auto self = weak.lock()) ((*self).*f)();
        };
    };
    subscriptions_.push_back(cb.onAdLoaded.Subscribe(on(&ApplovinMaxAdsLoader::OnInterstitialLoaded)));
    subscriptions_.push_back(
        cb.onAdLoadFailed.Subscribe(on(&ApplovinMaxAdsLoader::OnInterstitialLoadFailed)));
    subscriptions_.push_back(
        cb.onAdDisplayFailed.Subscribe(on(&ApplovinMaxAdsLoader::OnInterstitialDisplayFailed)));
    subscriptions_.push_back(cb.onAdHidden.Subscribe(on(&ApplovinMaxAdsLoader::OnInterstitialHidden)));
}

void ApplovinMaxAdsLoader::InitializeRewarded() {
    auto& cb = mediation::MediationSdk::Current().rewarded;
    std::weak_ptr<ApplovinMaxAdsLoader> weak = weak_from_this();
    auto on = [weak](void (ApplovinMaxAdsLoader::*f)()) {
        return [weak, f](auto&&...) {
            if (auto self = weak.lock()) ((*self).*f)();
        };
    };
    subscriptions_.push_back(cb.onAdLoaded.Subscribe(on(&ApplovinMaxAdsLoader::OnRewardedLoaded)));
    subscriptions_.push_back(cb.onAdLoadFailed.Subscribe(on(&ApplovinMaxAdsLoader::OnRewardedLoadFailed)));
    subscriptions_.push_back(
        cb.onAdDisplayFailed.Subscribe(on(&ApplovinMaxAdsLoader::OnRewardedDisplayFailed)));
    subscriptions_.push_back(cb.onAdHidden.Subscribe(on(&ApplovinMaxAdsLoader::OnRewardedHidden)));
    // Subscribed without the helper because this handler needs the arguments the helper drops: the
    // ad unit, the reward and the ad info.
    subscriptions_.push_back(cb.onAdReceivedReward.Subscribe(
        [weak](const std::string& unit, const mediation::Reward& reward, const mediation::AdInfo& info) {
            if (auto self = weak.lock()) self->OnRewardedReceivedReward(unit, reward, info);
        }));
}

void ApplovinMaxAdsLoader::CreateBanner() {
    auto& sdk = mediation::MediationSdk::Current();
    sdk.CreateBanner(config_->ADUnitBanner(), mediation::BannerPosition::BottomCenter);
    // All four components are zero, alpha included, so the area behind the banner is transparent.
    sdk.SetBannerBackgroundColor(config_->ADUnitBanner(), engine::Color{0, 0, 0, 0});
}

void ApplovinMaxAdsLoader::CreateMrec() {
    mediation::MediationSdk::Current().CreateMRec(config_->ADUnitMrec(), mediation::BannerPosition::Centered);
}

void ApplovinMaxAdsLoader::LoadInterstitial() {
    // Set before the SDK call, so an outcome reported during that call clears the flag and is not
    // overwritten afterwards.
    isLoadingInterstitial_ = true;
    mediation::MediationSdk::Current().LoadInterstitial(config_->ADUnitInterstitial());
}

void ApplovinMaxAdsLoader::LoadRewarded() {
    isLoadingRewarded_ = true;
    mediation::MediationSdk::Current().LoadRewardedAd(config_->ADUnitRewarded());
}

// Used by the delayed retry and by outer loaders that want a new ad. The waiting flag is cleared
// before the event is raised, so a handler that checks it no longer sees a retry pending.
void ApplovinMaxAdsLoader::InvokeInterstitialReload() {
    isWaitingToStartLoadInterstitial_ = false;
    onInterstitialReloadRequired_.Raise();
}

void ApplovinMaxAdsLoader::InvokeRewardedReload() {
    isWaitingToStartLoadRewarded_ = false;
    onRewardedReloadRequired_.Raise();
}

void ApplovinMaxAdsLoader::SetBannerLocalExtraParameter(const std::string& key, std::any value) {
    mediation::MediationSdk::Current().SetBannerLocalExtraParameter(config_->ADUnitBanner(), key,
                                                                    std::move(value));
}
void ApplovinMaxAdsLoader::SetMRecLocalExtraParameter(const std::string& key, std::any value) {
    mediation::MediationSdk::Current().SetMRecLocalExtraParameter(config_->ADUnitMrec(), key,
                                                                  std::move(value));
}
void ApplovinMaxAdsLoader::SetInterstitialLocalExtraParameter(const std::string& key, std::any value) {
    mediation::MediationSdk::Current().SetInterstitialLocalExtraParameter(config_->ADUnitInterstitial(), key,
                                                                          std::move(value));
}
void ApplovinMaxAdsLoader::SetRewardedAdLocalExtraParameter(const std::string& key, std::any value) {
    mediation::MediationSdk::Current().SetRewardedAdLocalExtraParameter(config_->ADUnitRewarded(), key,
                                                                        std::move(value));
}

void ApplovinMaxAdsLoader::OnInterstitialLoaded() {
    isLoadingInterstitial_ = false;
    // A success ends the run of failures, so the next failure waits 2 seconds again instead of
    // continuing from the last delay.
    context_.InterstitialRetryCount = 0;
}

void ApplovinMaxAdsLoader::OnInterstitialLoadFailed() {
    // Until the retry fires, loading is false and waiting is true, which lets callers tell a
    // scheduled retry from an idle loader.
    isLoadingInterstitial_ = false;
    isWaitingToStartLoadInterstitial_ = true;
    OnAdLoadFailure(context_.InterstitialRetryCount, "InvokeInterstitialReload",
                    &ApplovinMaxAdsLoader::InvokeInterstitialReload);
}

void ApplovinMaxAdsLoader::OnRewardedLoaded() {
    isLoadingRewarded_ = false;
    context_.RewardedRetryCount = 0;
}

void ApplovinMaxAdsLoader::OnRewardedLoadFailed() {
    isLoadingRewarded_ = false;
    isWaitingToStartLoadRewarded_ = true;
    // The counter goes in by reference, so the shared routine raises the rewarded count in the
    // context and leaves the interstitial one alone.
    OnAdLoadFailure(context_.RewardedRetryCount, "InvokeRewardedReload",
                    &ApplovinMaxAdsLoader::InvokeRewardedReload);
}

void ApplovinMaxAdsLoader::OnAdLoadFailure(int32_t& retryCount, const char* operation,
                                           void (ApplovinMaxAdsLoader::*reload)()) {
    // Raised before the delay is computed: the first failure counts as 1 and waits 2.00s, the
    // third in a row waits 8.00s.
    ++retryCount;
    const float delay = BackoffDelay(retryCount);
    services_.Logger->LogWarning(O, fmt::format("Ad load failed. Calling {0} in {1:.2f}s", operation, delay));
    // The task may run up to 32 seconds later, so it holds a weak reference and does nothing if
    // the loader has been destroyed by then.
    std::weak_ptr<ApplovinMaxAdsLoader> weak = weak_from_this();
    services_.Threading->ExecuteOnMainThread(
        [weak, reload] {
            if (auto self = weak.lock()) ((*self).*reload)();
        },
        delay);
}

void ApplovinMaxAdsLoader::Complete(std::function<void(bool)>& pending, bool result) {
    if (!pending) return;
    // The callback is taken out before it runs because it may start another show, which stores a
    // new callback in the same slot. Clearing the slot afterwards would wipe out that new one.
    std::function<void(bool)> callback = std::move(pending);
    pending = nullptr;
    callback(result);
}

void ApplovinMaxAdsLoader::OnInterstitialHidden() {
    // Tracked before the callback runs, since a show started from the callback would replace the
    // last placement id.
    services_.Analytics->TrackEvent(
        AdShownEvent(AdType::Interstitial, context_.LastInterstitialPlacementId, true));
    isWaitingToStartLoadInterstitial_ = false;
    // Raised before the caller is answered, so the request for the next ad is already out when the
    // callback runs.
    onInterstitialReloadRequired_.Raise();
    Complete(context_.InterstitialInvalidationCallback, true);
}

void ApplovinMaxAdsLoader::OnInterstitialDisplayFailed() {
    isWaitingToStartLoadInterstitial_ = false;
    onInterstitialReloadRequired_.Raise();
    Complete(context_.InterstitialInvalidationCallback, false);
}

// Only records the reward; the caller is answered when the ad closes, where the presence of this
// value decides the result.
void ApplovinMaxAdsLoader::OnRewardedReceivedReward(const std::string& adUnit,
                                                    const mediation::Reward& reward,
                                                    const mediation::AdInfo& info) {
    services_.Analytics->TrackEvent(
        AdRewardReceivedEvent(AdType::Rewarded, context_.LastRewardedPlacementId, adUnit, info));
    context_.Reward = AdsLoaderReward{reward.label, reward.amount};
}

void ApplovinMaxAdsLoader::OnRewardedHidden() {
    // Read once so that the event and the callback report the same result. An ad closed without a
    // reward gives false for both.
    const bool rewarded = context_.Reward.has_value();
    services_.Analytics->TrackEvent(
        AdShownEvent(AdType::Rewarded, context_.LastRewardedPlacementId, rewarded));
    Complete(context_.RewardedInvalidationCallback, rewarded);
    // Cleared after the callback and before the next load is requested, so this reward cannot
    // count for the next ad.
    context_.Reward.reset();
    isWaitingToStartLoadRewarded_ = false;
    onRewardedReloadRequired_.Raise();
}

void ApplovinMaxAdsLoader::OnRewardedDisplayFailed() {
    isWaitingToStartLoadRewarded_ = false;
    onRewardedReloadRequired_.Raise();
    // Answers false and tracks no shown event, as the ad never appeared.
    Complete(context_.RewardedInvalidationCallback, false);
}

}  // namespace kit
