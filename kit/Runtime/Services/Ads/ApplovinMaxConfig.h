#pragma once
// The ad slots' live switches from the remote configuration and the ad-unit ids of the build
// settings. Every read goes to the data service again, so a configuration applied later shows.
#include <string>

#include "kit/Runtime/Config/AppRegistrySettings.h"

namespace kit {

class IDataService;

class ApplovinMaxConfig {
public:
    ApplovinMaxConfig(IDataService* data, AppMarketConfig appMarketConfig);

    bool BannerEnabled() const;
    bool InterEnabled() const;
    bool RewardEnabled() const;
    bool MrecEnabled() const;
    bool ShowMediationDebugger() const;
    bool AppHarbrEnabled() const;

    // Empty stands for a missing id.
    const std::string& ADUnitBanner() const { return market_.applovin.adUnitBanner; }
    const std::string& ADUnitInterstitial() const { return market_.applovin.adUnitInterstitial; }
    const std::string& ADUnitRewarded() const { return market_.applovin.adUnitRewarded; }
    const std::string& ADUnitMrec() const { return market_.applovin.adUnitMrec; }

    const std::string& AmazonAppId() const { return market_.amazon.appId; }
    const std::string& ADUnitAmazonBannerMobile() const { return market_.amazon.bannerMobile; }
    const std::string& ADUnitAmazonBannerTablet() const { return market_.amazon.bannerTablet; }
    const std::string& ADUnitAmazonMrec() const { return market_.amazon.mrec; }
    const std::string& ADUnitAmazonRewarded() const { return market_.amazon.rewarded; }
    bool AmazonVideoInterstitialEnabled() const;
    const std::string& ADUnitAmazonInterstitial() const;

private:
    IDataService* data_;
    AppMarketConfig market_;
};

}  // namespace kit
