/*
 * Reads the ad switches through the data service and picks ad-unit ids from the market settings it
 * holds. The data service is a borrowed pointer, dereferenced without a check, so it must be
 * non-null and outlive this object.
 */
#include "kit/Runtime/Services/Ads/ApplovinMaxConfig.h"

#include "kit/Runtime/Services/Data/IDataService.h"

namespace kit {

ApplovinMaxConfig::ApplovinMaxConfig(IDataService* data, AppMarketConfig appMarketConfig)
    : data_(data), market_(std::move(appMarketConfig)) {}

bool ApplovinMaxConfig::BannerEnabled() const {
    return data_->AdConfig().adSlots.bannerEnabled;
}
bool ApplovinMaxConfig::InterEnabled() const {
    return data_->AdConfig().adSlots.interEnabled;
}
bool ApplovinMaxConfig::RewardEnabled() const {
    return data_->AdConfig().adSlots.rewardEnabled;
}
bool ApplovinMaxConfig::MrecEnabled() const {
    return data_->AdConfig().adSlots.mrecEnabled;
}
bool ApplovinMaxConfig::ShowMediationDebugger() const {
    return data_->AdConfig().maxSdkShowMediationDebugger;
}
bool ApplovinMaxConfig::AppHarbrEnabled() const {
    return data_->AdConfig().appHarbr.enabled;
}
bool ApplovinMaxConfig::AmazonVideoInterstitialEnabled() const {
    return data_->AdConfig().adSlots.amazonVideoInterstitialEnabled;
}

// Follows the live video switch, so two calls may return different ids. Both branches name members
// of market_, so the reference stays valid as long as this object.
const std::string& ApplovinMaxConfig::ADUnitAmazonInterstitial() const {
    return AmazonVideoInterstitialEnabled() ? market_.amazon.interstitialVideo
                                            : market_.amazon.interstitialStatic;
}

}  // namespace kit
