#pragma once
// The one state record the mediation-backed ads service and the loader chain share.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kit {

struct AdsLoaderReward {
    std::string Label;
    int32_t Amount = 0;
};

struct AdsLoaderContext {
    std::string LastInterstitialPlacementId;
    int32_t InterstitialRetryCount = 0;
    std::function<void(bool)> InterstitialInvalidationCallback;  // the interstitial on screen
    std::string LastRewardedPlacementId;
    int32_t RewardedRetryCount = 0;
    std::function<void(bool)> RewardedInvalidationCallback;  // the rewarded ad on screen
    std::optional<AdsLoaderReward> Reward;
    bool BannerShown = false;
    bool MrecShown = false;
};

}  // namespace kit
