#pragma once
// An ads service for development runs: every request is logged, every interstitial and rewarded
// ad counts as shown (and earned) at once.
#include "kit/Runtime/Services/Ads/IAdsService.h"

namespace game {

class DebugAdsService : public kit::IAdsService {
public:
    void ShowBanner() override;
    void HideBanner() override;
    void ShowMrec() override;
    void HideMrec() override;
    void ShowInterstitial(const std::string& interstitialId, ShowCallback action) override;
    void ShowInterstitialForced(const std::string& interstitialId, ShowCallback action) override;
    bool IsInterstitialReady() override { return true; }
    bool IsInterstitialReadyForShow() override;
    void ShowRewardedAd(const std::string& rewardedAdId, ShowCallback action) override;
    bool IsRewardedAdReady() override { return true; }

    bool IsBannerShown() const { return isBannerShown; }
    float GetBannerHeight() const { return 0; }
    void SetUserConsentGranted(bool value);

    bool isBannerShown = false;
};

}  // namespace game
