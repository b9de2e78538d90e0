#pragma once
// The mediation-backed ads service: banner and MREC through the SDK, and the show flows of the
// full-screen formats, whose answer the loader chain gives when the ad closes or fails to display.
#include <memory>

#include "kit/Runtime/OmbrakitBaseServices.h"
#include "kit/Runtime/Services/Ads/ApplovinMaxConfig.h"
#include "kit/Runtime/Services/Ads/IAdsLoader.h"
#include "kit/Runtime/Services/Ads/IAdsService.h"

namespace kit {

class ApplovinMaxAdsService : public IAdsService {
public:
    ApplovinMaxAdsService(std::shared_ptr<IAdsLoader> loader, OmbrakitBaseServices services,
                          std::shared_ptr<ApplovinMaxConfig> config);
    ~ApplovinMaxAdsService() override;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowMrec() override;
    void HideMrec() override;
    void ShowInterstitial(const std::string& placementId, ShowCallback callback) override;
    void ShowInterstitialForced(const std::string& placementId, ShowCallback callback) override {
        ShowInterstitial(placementId, std::move(callback));
    }
    bool IsInterstitialReady() override;
    bool IsInterstitialReadyForShow() override { return IsInterstitialReady(); }
    void ShowRewardedAd(const std::string& placementId, ShowCallback callback) override;
    bool IsRewardedAdReady() override;

    // Calls the callback (when there is one) and swallows whatever it throws.
    static void SafeInvoke(const ShowCallback& callback, bool result);

private:
    std::shared_ptr<IAdsLoader> loader_;
    OmbrakitBaseServices services_;
    std::shared_ptr<ApplovinMaxConfig> config_;
    AdsLoaderEvent::Id interstitialReload_ = 0;
    AdsLoaderEvent::Id rewardedReload_ = 0;
};

}  // namespace kit
