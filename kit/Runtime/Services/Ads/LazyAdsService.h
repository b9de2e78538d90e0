#pragma once
// The ads front the kit hands out from its first use. It forwards to a no-op service until the
// ads start-up switches it, once, to the real chain; the switch replays the banner and MREC
// state that was asked for meanwhile.
#include <memory>

#include "kit/Runtime/Services/Ads/IAdsService.h"
#include "kit/Runtime/Services/Ads/NoopAdsService.h"

namespace kit {

class LazyAdsService : public IAdsService {
public:
    LazyAdsService();

    void ShowBanner() override { current_->ShowBanner(); }
    void HideBanner() override { current_->HideBanner(); }
    void ShowMrec() override { current_->ShowMrec(); }
    void HideMrec() override { current_->HideMrec(); }
    void ShowInterstitial(const std::string& placementId, ShowCallback callback) override;
    void ShowInterstitialForced(const std::string& placementId, ShowCallback callback) override;
    bool IsInterstitialReady() override { return current_->IsInterstitialReady(); }
    bool IsInterstitialReadyForShow() override { return current_->IsInterstitialReadyForShow(); }
    void ShowRewardedAd(const std::string& placementId, ShowCallback callback) override;
    bool IsRewardedAdReady() override { return current_->IsRewardedAdReady(); }

    // True once the current service is no longer the no-op one.
    bool IsInitialized() const;
    void Initialize(std::shared_ptr<IAdsService> service);

private:
    std::shared_ptr<IAdsService> current_;
};

}  // namespace kit
