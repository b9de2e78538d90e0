/*
 * Decides whether an interstitial may show, then hands the request to the inner service with the
 * callback wrapped. When the wrapper reports success, it stamps the time, and the next check
 * measures its gaps from that stamp. Forced interstitials and rewarded ads skip the check but
 * still leave stamps.
 */
#include "kit/Runtime/Services/Ads/RateLimitedAdsService.h"

#include <fmt/format.h>

#include "kit/Runtime/Services/Ads/AdsServiceConfig.h"
#include "kit/Runtime/Services/Data/IDataService.h"
#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "platform/engine/Time.h"

namespace kit {

namespace {
const std::string O = AdsServiceConfig::LoggerOrigin;
}

RateLimitedAdsService::RateLimitedAdsService(std::shared_ptr<IAdsService> inner,
                                             OmbrakitBaseServices services)
    : inner_(std::move(inner)), services_(services) {}

float RateLimitedAdsService::GetSecondsSinceStart() {
    return engine::Time::realtimeSinceStartup();
}

// Checks the start delay, then the gap after an interstitial, then the gap after a reward, and
// logs the first that refuses. With a gap of 60 and a last interstitial at 100, second 150 is
// refused (50 < 60) and second 160 passes. Both stamps begin at 0, so before the first ad the gaps
// count from the start.
bool RateLimitedAdsService::CanShowInterstitial() {
    const float t = GetSecondsSinceStart();
    // One copy serves all three checks, so they agree on the settings.
    const kit::AdConfig ads = services_.Data->AdConfig();
    if (t < static_cast<float>(ads.skipAfterAppStart)) {
        services_.Logger->Log(O, "Interstitial rate-limited | " +
                                     fmt::format("skipAfterAppStart: {0} | ", ads.skipAfterAppStart) +
                                     fmt::format("Seconds since start: {0:.2f}", t));
        return false;
    }
    if (t - lastInterstitialPerformedAt_ < static_cast<float>(ads.skipAfterAnyInterstitial)) {
        services_.Logger->Log(
            O, "Interstitial rate-limited | " +
                   fmt::format("skipAfterAnyInterstitial: {0} | ", ads.skipAfterAnyInterstitial) +
                   fmt::format("Seconds since inter: {0:.2f} | ", t - lastInterstitialPerformedAt_) +
                   fmt::format("Seconds since start: {0:.2f} | ", t) +
                   fmt::format("Last inter at: {0:.2f}", lastInterstitialPerformedAt_));
        return false;
    }
    if (t - lastRewardedPerformedAt_ < static_cast<float>(ads.skipAfterAnyRewarded)) {
        services_.Logger->Log(
            O, "Interstitial rate-limited | " +
                   fmt::format("skipAfterAnyRewarded: {0} | ", ads.skipAfterAnyRewarded) +
                   fmt::format("Seconds since reward: {0:.2f} | ", t - lastRewardedPerformedAt_) +
                   fmt::format("Seconds since start: {0:.2f} | ", t) +
                   fmt::format("Last rewarded at: {0:.2f}", lastRewardedPerformedAt_));
        return false;
    }
    // The limits have passed; the answer still depends on a loaded ad.
    return inner_->IsInterstitialReady();
}

// Readiness is asked first, so polling without a loaded ad logs no rate-limit message.
bool RateLimitedAdsService::IsInterstitialReadyForShow() {
    return inner_->IsInterstitialReady() && CanShowInterstitial();
}

// A failed show leaves the stamp alone and so doesn't delay the next interstitial.
void RateLimitedAdsService::RegisterInterstitial(bool result) {
    if (result) lastInterstitialPerformedAt_ = GetSecondsSinceStart();
}

void RateLimitedAdsService::RegisterRewarded(bool result) {
    if (result) lastRewardedPerformedAt_ = GetSecondsSinceStart();
}

// Wraps the callback so that the result is recorded before the caller hears it. The weak pointer
// expires with this service; a late result then skips the recording but still reaches the caller.
IAdsService::ShowCallback RateLimitedAdsService::Recording(void (RateLimitedAdsService::*record)(bool),
                                                           ShowCallback callback) {
    std::weak_ptr<bool> alive = alive_;
    return [this, alive, record, callback = std::move(callback)](bool result) {
        if (alive.lock()) (this->*record)(result);
        if (callback) callback(result);
    };
}

void RateLimitedAdsService::ShowInterstitial(const std::string& placementId, ShowCallback callback) {
    if (!CanShowInterstitial()) {
        if (callback) callback(false);
        return;
    }
    inner_->ShowInterstitial(placementId,
                             Recording(&RateLimitedAdsService::RegisterInterstitial, std::move(callback)));
}

void RateLimitedAdsService::ShowInterstitialForced(const std::string& placementId, ShowCallback callback) {
    inner_->ShowInterstitial(placementId,
                             Recording(&RateLimitedAdsService::RegisterInterstitial, std::move(callback)));
}

void RateLimitedAdsService::ShowRewardedAd(const std::string& placementId, ShowCallback callback) {
    inner_->ShowRewardedAd(placementId,
                           Recording(&RateLimitedAdsService::RegisterRewarded, std::move(callback)));
}

}  // namespace kit
