#pragma once
// Runtime service standing in for the ad-quality SDK: a start with its configuration and a
// completion callback, ad units to watch, and a verdict on each ad a watched unit loads: analyzed,
// or blocked with its reasons (a blocked ad is taken from its unit, so it is never shown; an
// incident that only reports a forced close leaves the ad). Verdicts come a little after the
// mediation SDK's loaded callback, as the settings give, and only once the start succeeded.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/mediation/AdFormat.h"
#include "platform/mediation/AdInfo.h"

namespace mediation {

enum class AdQualityFormat { Banner, Interstitial, Rewarded, MRec };
// The SDK's names: "BANNER", "INTERSTITIAL", "REWARDED", "MREC".
const char* ToString(AdQualityFormat f);

struct AdQualityConfiguration {
    std::string androidApiKey;
    std::string iosApiKey;
    bool debug = false;
    bool blockAll = false;
    bool reportAll = false;
    std::vector<std::string> blockDomains;
    std::vector<std::string> targetedNetworks;
    bool muteAds = false;
    int fullscreenAdsLimitSeconds = 0;
    std::map<std::string, int> networkLimits;
    int interstitialTimeLimit = 0;
    int rewardedTimeLimit = 0;
};

struct AdIncidentInfo {
    AdQualityFormat adFormat = AdQualityFormat::Interstitial;
    std::string adNetwork;
    std::string creativeId;
    std::vector<std::string> blockReasons;
};

class AdQuality {
public:
    static constexpr const char* FORCE_CLOSE_REASON = "APP_EXPERIENCE_FORCE_CLOSE_AD";

    AdQuality() = default;
    AdQuality(const AdQuality&) = delete;
    AdQuality& operator=(const AdQuality&) = delete;

    // The running runtime's SDK. Needs a runtime.
    static AdQuality& Current();

    // Starts for use with the mediation SDK; onInitializationComplete comes with no error, an
    // error text, or never, as the settings say. An empty Android key fails the start.
    void InitializeForMediation(const AdQualityConfiguration& configuration);
    engine::Event<const std::optional<std::string>&> onInitializationComplete;
    bool IsInitialized() const { return initialized_; }
    const std::optional<AdQualityConfiguration>& Configuration() const { return configuration_; }
    std::string Version() const;

    void WatchInterstitial(const std::string& adUnit);
    void WatchRewarded(const std::string& adUnit);
    bool IsWatched(const std::string& adUnit) const;

    engine::Event<const AdIncidentInfo&> onAdBlocked;
    engine::Event<const AdIncidentInfo&> onAdAnalyzed;

    // The mediation SDK tells of each ad it loaded.
    void OnAdLoaded(AdFormat format, const std::string& adUnit, const AdInfo& ad);

    const std::vector<std::string>& Calls() const { return calls_; }

private:
    bool initialized_ = false;
    std::optional<AdQualityConfiguration> configuration_;
    std::map<std::string, AdQualityFormat> watched_;
    std::vector<std::string> calls_;
};

}  // namespace mediation
