#pragma once
// Interstitial pacing in front of the mediation-backed service: no interstitial in the first
// seconds after start, nor soon after another interstitial or a rewarded ad that paid its reward.
// The settings are read from the remote configuration at every check.
#include <memory>

#include "kit/Runtime/OmbrakitBaseServices.h"
#include "kit/Runtime/Services/Ads/IAdsService.h"

namespace kit {

class RateLimitedAdsService : public IAdsService {
public:
    RateLimitedAdsService(std::shared_ptr<IAdsService> inner, OmbrakitBaseServices services);

    void ShowBanner() override { inner_->ShowBanner(); }
    void HideBanner() override { inner_->HideBanner(); }
    void ShowMrec() override { inner_->ShowMrec(); }
    void HideMrec() override { inner_->HideMrec(); }
    void ShowInterstitial(const std::string& placementId, ShowCallback callback) override;
    void ShowInterstitialForced(const std::string& placementId, ShowCallback callback) override;
    bool IsInterstitialReady() override { return inner_->IsInterstitialReady(); }
    bool IsInterstitialReadyForShow() override;
    void ShowRewardedAd(const std::string& placementId, ShowCallback callback) override;
    bool IsRewardedAdReady() override { return inner_->IsRewardedAdReady(); }

    bool CanShowInterstitial();
    // Seconds of real time since the application started.
    static float GetSecondsSinceStart();

    float LastInterstitialPerformedAt() const { return lastInterstitialPerformedAt_; }
    float LastRewardedPerformedAt() const { return lastRewardedPerformedAt_; }

private:
    void RegisterInterstitial(bool result);
    void RegisterRewarded(bool result);
    ShowCallback Recording(void (RateLimitedAdsService::*record)(bool), ShowCallback callback);

    float lastInterstitialPerformedAt_ = 0;
    float lastRewardedPerformedAt_ = 0;
    std::shared_ptr<IAdsService> inner_;
    OmbrakitBaseServices services_;
    // The wrappers handed to the inner service outlive nothing: they check this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kit
