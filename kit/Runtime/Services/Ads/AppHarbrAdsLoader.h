/*
 * Wraps another loader and passes most calls straight to it, adding behaviour only where
 * full-screen ads are initialized or loaded. The context, the loading flags and the reload
 * handlers all belong to the wrapped loader, so callers see one shared state whichever end of the
 * chain they hold. What this layer keeps for itself is the two block counters and its event
 * subscriptions.
 */
#pragma once
// The top of the loader chain: while the ad-quality SDK is switched on it has the full-screen ad
// units watched and reloads a blocked ad (two interstitial blocks in a row, one rewarded).
#include <memory>
#include <vector>

#include "kit/Runtime/OmbrakitBaseServices.h"
#include "kit/Runtime/Services/Ads/ApplovinMaxConfig.h"
#include "kit/Runtime/Services/Ads/IAdsLoader.h"
#include "platform/engine/Event.h"

namespace mediation {
struct AdIncidentInfo;
}

namespace kit {

// Must be created as a shared_ptr, because the event handlers take their weak reference from
// weak_from_this.
class AppHarbrAdsLoader : public IAdsLoader, public std::enable_shared_from_this<AppHarbrAdsLoader> {
public:
    // Matched exactly, including case, against each block reason of an incident.
    static constexpr const char* FORCE_CLOSE_REASON = "APP_EXPERIENCE_FORCE_CLOSE_AD";

    AppHarbrAdsLoader(std::shared_ptr<IAdsLoader> loader, OmbrakitBaseServices services,
                      std::shared_ptr<ApplovinMaxConfig> config);

    // Hands out the wrapped loader's own context by reference, so a callback stored through this
    // layer is the one completed below it.
    AdsLoaderContext& Context() override { return loader_->Context(); }
    void InitializeBanner() override { loader_->InitializeBanner(); }
    void InitializeMrec() override { loader_->InitializeMrec(); }
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void CreateBanner() override { loader_->CreateBanner(); }
    void CreateMrec() override { loader_->CreateMrec(); }
    void LoadInterstitial() override;
    bool IsLoadingInterstitial() const override { return loader_->IsLoadingInterstitial(); }
    bool IsWaitingToStartLoadInterstitial() const override {
        return loader_->IsWaitingToStartLoadInterstitial();
    }
    void LoadRewarded() override;
    bool IsLoadingRewarded() const override { return loader_->IsLoadingRewarded(); }
    bool IsWaitingToStartLoadRewarded() const override { return loader_->IsWaitingToStartLoadRewarded(); }
    void InvokeInterstitialReload() override { loader_->InvokeInterstitialReload(); }
    void InvokeRewardedReload() override { loader_->InvokeRewardedReload(); }
    // Registered with the wrapped loader, so one handler serves failed loads, closed ads and
    // blocked ads alike. The returned id is valid for that loader's event and goes back through
    // the matching Remove method.
    AdsLoaderEvent::Id AddOnInterstitialReloadRequired(std::function<void()> h) override {
        return loader_->AddOnInterstitialReloadRequired(std::move(h));
    }
    void RemoveOnInterstitialReloadRequired(AdsLoaderEvent::Id id) override {
        loader_->RemoveOnInterstitialReloadRequired(id);
    }
    AdsLoaderEvent::Id AddOnRewardedReloadRequired(std::function<void()> h) override {
        return loader_->AddOnRewardedReloadRequired(std::move(h));
    }
    void RemoveOnRewardedReloadRequired(AdsLoaderEvent::Id id) override {
        loader_->RemoveOnRewardedReloadRequired(id);
    }

    // Stays between 0 and 2; the rewarded count stays between 0 and 1.
    int InterstitialSeqBlockCount() const { return interstitialSeqBlockCount_; }
    int RewardedSeqBlockCount() const { return rewardedSeqBlockCount_; }

private:
    void OnInterstitialBlocked(const mediation::AdIncidentInfo& data);
    void OnRewardedBlocked(const mediation::AdIncidentInfo& data);
    void LogAdForceClosed(const mediation::AdIncidentInfo& data);
    void LogAdBlockIgnored(int count, const mediation::AdIncidentInfo& data);
    void LogAdBlocked(const mediation::AdIncidentInfo& data);

    // Blocks since the last analyzed ad of the format, leaving out force-closed and ignored ones.
    int32_t interstitialSeqBlockCount_ = 0;
    int32_t rewardedSeqBlockCount_ = 0;
    std::shared_ptr<IAdsLoader> loader_;
    OmbrakitBaseServices services_;
    std::shared_ptr<ApplovinMaxConfig> config_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace kit
