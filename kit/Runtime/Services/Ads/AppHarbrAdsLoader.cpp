/*
 * Reacts to ad-quality verdicts on top of a wrapped loader. The Initialize methods subscribe to
 * the blocked and analyzed events, the Load methods ask for the ad unit to be watched, and a
 * blocked ad leads to a reload request on the wrapped loader. That request comes back through
 * whichever handler is registered for it, normally ending in a Load call here, so the replacement
 * is watched too. A counter per format limits consecutive reloads, and an analyzed ad of that
 * format sets it back to zero.
 */
#include "kit/Runtime/Services/Ads/AppHarbrAdsLoader.h"

#include <fmt/format.h>

#include <algorithm>

#include "kit/Runtime/Services/Ads/AdsServiceConfig.h"
#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "platform/mediation/AdQuality.h"

namespace kit {

namespace {
const std::string O = AdsServiceConfig::LoggerOrigin;

// Compares whole strings by content, wherever the reason stands in the list. An incident without
// reasons gives false and is treated as an ordinary block.
bool ForceClosed(const mediation::AdIncidentInfo& data) {
    return std::find(data.blockReasons.begin(), data.blockReasons.end(),
                     AppHarbrAdsLoader::FORCE_CLOSE_REASON) != data.blockReasons.end();
}

// Ends without a separator, so callers that append the reasons put their own " | " in between.
std::string Describe(const mediation::AdIncidentInfo& data) {
    return fmt::format("Format: {0} | ", mediation::ToString(data.adFormat)) +
           fmt::format("Network: {0} | ", data.adNetwork) + "Creative: " + data.creativeId;
}

// Puts the comma before every entry but the first: A and B give "A,B", a single reason stands
// alone, and an empty list gives an empty string.
std::string Reasons(const mediation::AdIncidentInfo& data) {
    std::string joined;
    for (size_t i = 0; i < data.blockReasons.size(); ++i) joined += (i ? "," : "") + data.blockReasons[i];
    return joined;
}
}  // namespace

AppHarbrAdsLoader::AppHarbrAdsLoader(std::shared_ptr<IAdsLoader> loader, OmbrakitBaseServices services,
                                     std::shared_ptr<ApplovinMaxConfig> config)
    : loader_(std::move(loader)), services_(services), config_(std::move(config)) {}

// Call once: each call adds another pair of subscriptions, and with two pairs one block would be
// counted twice.
void AppHarbrAdsLoader::InitializeInterstitial() {
    if (config_->AppHarbrEnabled()) {
        auto& quality = mediation::AdQuality::Current();
        // The handlers hold a weak reference, so a subscription does not keep the loader alive and
        // does nothing once it is gone. A shared_ptr must already own the loader here, or the
        // reference is empty from the start.
        std::weak_ptr<AppHarbrAdsLoader> weak = weak_from_this();
        subscriptions_.push_back(quality.onAdBlocked.Subscribe([weak](const mediation::AdIncidentInfo& d) {
            // The events carry incidents of several formats, so each handler filters for its own;
            // otherwise a rewarded block would use up the interstitial limit.
            if (auto self = weak.lock(); self && d.adFormat == mediation::AdQualityFormat::Interstitial)
                self->OnInterstitialBlocked(d);
        }));
        subscriptions_.push_back(quality.onAdAnalyzed.Subscribe([weak](const mediation::AdIncidentInfo& d) {
            if (auto self = weak.lock(); self && d.adFormat == mediation::AdQualityFormat::Interstitial)
                self->interstitialSeqBlockCount_ = 0;
        }));
    }
    loader_->InitializeInterstitial();
}

void AppHarbrAdsLoader::InitializeRewarded() {
    if (config_->AppHarbrEnabled()) {
        auto& quality = mediation::AdQuality::Current();
        std::weak_ptr<AppHarbrAdsLoader> weak = weak_from_this();
        subscriptions_.push_back(quality.onAdBlocked.Subscribe([weak](const mediation::AdIncidentInfo& d) {
            if (auto self = weak.lock(); self && d.adFormat == mediation::AdQualityFormat::Rewarded)
                self->OnRewardedBlocked(d);
        }));
        subscriptions_.push_back(quality.onAdAnalyzed.Subscribe([weak](const mediation::AdIncidentInfo& d) {
            if (auto self = weak.lock(); self && d.adFormat == mediation::AdQualityFormat::Rewarded)
                self->rewardedSeqBlockCount_ = 0;
        }));
    }
    loader_->InitializeRewarded();
}

void AppHarbrAdsLoader::LoadInterstitial() {
    // The ad unit is put under watch before its load starts, so the watch is in place when the ad
    // arrives. The switch is read again on each load, separately from the check made at
    // initialization.
    if (config_->AppHarbrEnabled())
        mediation::AdQuality::Current().WatchInterstitial(config_->ADUnitInterstitial());
    loader_->LoadInterstitial();
}

void AppHarbrAdsLoader::LoadRewarded() {
    if (config_->AppHarbrEnabled()) mediation::AdQuality::Current().WatchRewarded(config_->ADUnitRewarded());
    loader_->LoadRewarded();
}

void AppHarbrAdsLoader::OnInterstitialBlocked(const mediation::AdIncidentInfo& data) {
    // A force-closed ad is only logged: it neither uses up the limit nor asks for a reload.
    if (ForceClosed(data)) {
        LogAdForceClosed(data);
        return;
    }
    // From 0, the first block raises the count to 1 and the second to 2, each with a reload. A
    // third finds 2 and is ignored, as are later ones until an ad is analyzed, so the logged count
    // stays at 2.
    if (interstitialSeqBlockCount_ > 1) {
        LogAdBlockIgnored(interstitialSeqBlockCount_, data);
        return;
    }
    ++interstitialSeqBlockCount_;
    LogAdBlocked(data);
    loader_->InvokeInterstitialReload();
}

void AppHarbrAdsLoader::OnRewardedBlocked(const mediation::AdIncidentInfo& data) {
    if (ForceClosed(data)) {
        LogAdForceClosed(data);
        return;
    }
    // Stricter than for interstitials: the first block raises the count from 0 to 1 and reloads,
    // and the next is already ignored.
    if (rewardedSeqBlockCount_ > 0) {
        LogAdBlockIgnored(rewardedSeqBlockCount_, data);
        return;
    }
    // Counted before the reload, so a block reported during that call already meets the limit.
    ++rewardedSeqBlockCount_;
    loader_->InvokeRewardedReload();
}

void AppHarbrAdsLoader::LogAdForceClosed(const mediation::AdIncidentInfo& data) {
    services_.Logger->LogWarning(O, "AppHarbr ad force closed | " + Describe(data));
}

void AppHarbrAdsLoader::LogAdBlockIgnored(int count, const mediation::AdIncidentInfo& data) {
    services_.Logger->LogWarning(O, "AppHarbr ad block ignored | " +
                                        fmt::format("Sequential block count: {0} | ", count) +
                                        Describe(data) + " | Reason: " + Reasons(data));
}

void AppHarbrAdsLoader::LogAdBlocked(const mediation::AdIncidentInfo& data) {
    services_.Logger->LogWarning(O,
                                 "AppHarbr ad blocked | " + Describe(data) + " | Reason: " + Reasons(data));
}

}  // namespace kit
