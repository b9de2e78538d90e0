#pragma once
// The ads service before the mediation SDK has started: it only remembers whether the banner and
// the MREC should show, and answers every full-screen request at once as not shown.
#include "kit/Runtime/Services/Ads/IAdsService.h"

namespace kit {

class NoopAdsService : public IAdsService {
public:
    void ShowBanner() override { BannerShown = true; }
    void HideBanner() override { BannerShown = false; }
    void ShowMrec() override { MrecShown = true; }
    void HideMrec() override { MrecShown = false; }
    void ShowInterstitial(const std::string& placementId, ShowCallback callback) override;
    void ShowInterstitialForced(const std::string& placementId, ShowCallback callback) override;
    bool IsInterstitialReady() override { return false; }
    bool IsInterstitialReadyForShow() override { return false; }
    void ShowRewardedAd(const std::string& placementId, ShowCallback callback) override;
    bool IsRewardedAdReady() override { return false; }

    void SetUserConsentGranted(bool) {}

    bool BannerShown = false;
    bool MrecShown = false;
};

}  // namespace kit
