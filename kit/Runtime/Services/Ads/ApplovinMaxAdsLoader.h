#pragma once
// The bottom of the loader chain: creates the banner and the MREC, loads the full-screen formats
// through the mediation SDK, retries failed loads with a back-off (2, 4, 8, 16, 32 s, then 32)
// and completes the pending show callbacks when an ad closes or fails to display.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "kit/Runtime/OmbrakitBaseServices.h"
#include "kit/Runtime/Services/Ads/ApplovinMaxConfig.h"
#include "kit/Runtime/Services/Ads/IAdsLoader.h"
#include "platform/engine/Event.h"

namespace mediation {
struct AdInfo;
struct ErrorInfo;
struct Reward;
}  // namespace mediation

namespace kit {

class ApplovinMaxAdsLoader : public IAdsLoader, public std::enable_shared_from_this<ApplovinMaxAdsLoader> {
public:
    static constexpr int MAX_BACKOFF_EXPONENT = 5;

    ApplovinMaxAdsLoader(OmbrakitBaseServices services, std::shared_ptr<ApplovinMaxConfig> config);

    AdsLoaderContext& Context() override { return context_; }

    void InitializeBanner() override {}
    void InitializeMrec() override {}
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void CreateBanner() override;
    void CreateMrec() override;

    void LoadInterstitial() override;
    bool IsLoadingInterstitial() const override { return isLoadingInterstitial_; }
    bool IsWaitingToStartLoadInterstitial() const override { return isWaitingToStartLoadInterstitial_; }
    void LoadRewarded() override;
    bool IsLoadingRewarded() const override { return isLoadingRewarded_; }
    bool IsWaitingToStartLoadRewarded() const override { return isWaitingToStartLoadRewarded_; }

    void InvokeInterstitialReload() override;
    void InvokeRewardedReload() override;

    AdsLoaderEvent::Id AddOnInterstitialReloadRequired(std::function<void()> h) override {
        return onInterstitialReloadRequired_.Add(std::move(h));
    }
    void RemoveOnInterstitialReloadRequired(AdsLoaderEvent::Id id) override {
        onInterstitialReloadRequired_.Remove(id);
    }
    AdsLoaderEvent::Id AddOnRewardedReloadRequired(std::function<void()> h) override {
        return onRewardedReloadRequired_.Add(std::move(h));
    }
    void RemoveOnRewardedReloadRequired(AdsLoaderEvent::Id id) override {
        onRewardedReloadRequired_.Remove(id);
    }

    // The local extra parameter of each format's mediation ad unit.
    void SetBannerLocalExtraParameter(const std::string& key, std::any value);
    void SetMRecLocalExtraParameter(const std::string& key, std::any value);
    void SetInterstitialLocalExtraParameter(const std::string& key, std::any value);
    void SetRewardedAdLocalExtraParameter(const std::string& key, std::any value);

    // The SDK's load-failed outcome; also taken when a bid in front of the load could not be sent.
    void OnInterstitialLoadFailed();
    void OnRewardedLoadFailed();

    // The back-off delay after `failures` load failures in a row (at least one).
    static float BackoffDelay(int failures);

private:
    void OnInterstitialLoaded();
    void OnInterstitialDisplayFailed();
    void OnInterstitialHidden();
    void OnRewardedLoaded();
    void OnRewardedDisplayFailed();
    void OnRewardedHidden();
    void OnRewardedReceivedReward(const std::string& adUnit, const mediation::Reward& reward,
                                  const mediation::AdInfo& info);
    void OnAdLoadFailure(int32_t& retryCount, const char* operation, void (ApplovinMaxAdsLoader::*reload)());
    // Calls and clears the pending callback; cleared first, so it runs at most once.
    static void Complete(std::function<void(bool)>& pending, bool result);

    AdsLoaderContext context_;
    OmbrakitBaseServices services_;
    std::shared_ptr<ApplovinMaxConfig> config_;
    bool isLoadingInterstitial_ = false;
    bool isWaitingToStartLoadInterstitial_ = false;
    bool isLoadingRewarded_ = false;
    bool isWaitingToStartLoadRewarded_ = false;
    AdsLoaderEvent onInterstitialReloadRequired_;
    AdsLoaderEvent onRewardedReloadRequired_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace kit
