/*
 * Stands in for a real ad network by logging requests and reporting success. Interstitial and
 * rewarded requests run their callback with true before returning, so the caller's completion code
 * executes inside its own show call. Banner calls only flip a flag, and the operations without a
 * debug behaviour throw.
 */
#include "game/Services/Ads/DebugAdsService.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"

namespace game {

namespace {
constexpr const char* NOT_IMPLEMENTED = "The method or operation is not implemented.";
}

void DebugAdsService::ShowBanner() {
    engine::Debug::Log("Ads: ShowBanner ()");
    isBannerShown = true;
}

void DebugAdsService::HideBanner() {
    engine::Debug::Log("Ads: HideBanner ()");
    isBannerShown = false;
}

// Both Mrec calls throw instead of logging, so a caller must not reach them while this service is
// in use.
void DebugAdsService::ShowMrec() {
    throw engine::NotSupportedException(NOT_IMPLEMENTED);
}

void DebugAdsService::HideMrec() {
    throw engine::NotSupportedException(NOT_IMPLEMENTED);
}

void DebugAdsService::ShowInterstitial(const std::string& interstitialId, ShowCallback action) {
    engine::Debug::Log("Ads: ShowInterstitial (interstitialId: " + interstitialId + ")");
    if (action) action(true);
}

void DebugAdsService::ShowInterstitialForced(const std::string& interstitialId, ShowCallback action) {
    engine::Debug::Log("Ads: ShowInterstitialForced (interstitialId: " + interstitialId + ")");
    if (action) action(true);
}

// Unlike IsInterstitialReady, which answers true, this query throws.
bool DebugAdsService::IsInterstitialReadyForShow() {
    throw engine::NotSupportedException(NOT_IMPLEMENTED);
}

void DebugAdsService::ShowRewardedAd(const std::string& rewardedAdId, ShowCallback action) {
    engine::Debug::Log("Ads: ShowRewardedAd (rewardedAdId: " + rewardedAdId + ")");
    if (action) action(true);
}

void DebugAdsService::SetUserConsentGranted(bool) {
    engine::Debug::Log("Ads: SetUserConsentGranted ()");
}

}  // namespace game
