#pragma once
// The ads service while the game has no mediation SDK: nothing ever fills, so every show request
// answers at once as not shown and nothing is ever ready.
#include "kit/Runtime/Services/Ads/IAdsService.h"

namespace kit {

class NoMediationAdsService : public IAdsService {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMrec() override {}
    void HideMrec() override {}
    void ShowInterstitial(const std::string&, ShowCallback callback) override { Refuse(callback); }
    void ShowInterstitialForced(const std::string&, ShowCallback callback) override { Refuse(callback); }
    bool IsInterstitialReady() override { return false; }
    bool IsInterstitialReadyForShow() override { return false; }
    void ShowRewardedAd(const std::string&, ShowCallback callback) override { Refuse(callback); }
    bool IsRewardedAdReady() override { return false; }

private:
    static void Refuse(ShowCallback& callback) {
        if (callback) callback(false);
    }
};

}  // namespace kit
