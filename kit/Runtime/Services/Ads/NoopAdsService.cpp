/*
 * Answers full-screen requests with false inside the call itself, so a caller's callback runs
 * before its show request has returned.
 */
#include "kit/Runtime/Services/Ads/NoopAdsService.h"

namespace kit {

void NoopAdsService::ShowInterstitial(const std::string&, ShowCallback callback) {
    if (callback) callback(false);
}

void NoopAdsService::ShowInterstitialForced(const std::string&, ShowCallback callback) {
    if (callback) callback(false);
}

void NoopAdsService::ShowRewardedAd(const std::string&, ShowCallback callback) {
    if (callback) callback(false);
}

}  // namespace kit
