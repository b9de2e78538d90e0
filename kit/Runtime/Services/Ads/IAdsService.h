#pragma once
// The kit's ads interface. Every show request calls its callback exactly once (when one is
// given): at once with false when nothing can be shown, otherwise when the ad closes.
#include <functional>
#include <string>

namespace kit {

class IAdsService {
public:
    using ShowCallback = std::function<void(bool)>;

    virtual ~IAdsService() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMrec() = 0;
    virtual void HideMrec() = 0;
    // Rate-limited; the callback gets whether the interstitial was shown.
    virtual void ShowInterstitial(const std::string& placementId, ShowCallback callback) = 0;
    // The same without the rate limit.
    virtual void ShowInterstitialForced(const std::string& placementId, ShowCallback callback) = 0;
    virtual bool IsInterstitialReady() = 0;
    // Ready and allowed by the rate limit.
    virtual bool IsInterstitialReadyForShow() = 0;
    // The callback gets whether the reward was earned.
    virtual void ShowRewardedAd(const std::string& placementId, ShowCallback callback) = 0;
    virtual bool IsRewardedAdReady() = 0;
};

}  // namespace kit
