#pragma once
// Runtime service standing in for the ad-mediation SDK: start-up with its configuration, user
// consent, ad units of four formats (interstitial, rewarded, banner, MREC), load, ready and show,
// revenue per impression, local extra parameters, and the per-format callbacks. What it answers
// comes from MediationSimulation's settings and draws; every callback comes on the main thread in
// a later frame. Every call is recorded (Calls) and every paid impression too (Impressions), for
// tests and the terminal front end, which shows the ad on screen (AdOnScreen) and closes it
// (CloseAd).
#include <any>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/mediation/AdFormat.h"
#include "platform/mediation/AdInfo.h"
#include "platform/mediation/AdScreen.h"

namespace mediation {

// The callbacks of one format. Banners and MRECs raise only loaded, load failed and revenue paid.
struct AdCallbacks {
    engine::Event<const std::string&, const AdInfo&> onAdLoaded;
    engine::Event<const std::string&, const ErrorInfo&> onAdLoadFailed;
    engine::Event<const std::string&, const AdInfo&> onAdDisplayed;
    engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> onAdDisplayFailed;
    engine::Event<const std::string&, const AdInfo&> onAdHidden;
    engine::Event<const std::string&, const AdInfo&> onAdRevenuePaid;
    engine::Event<const std::string&, const Reward&, const AdInfo&> onAdReceivedReward;  // rewarded only
};

// A full-screen ad on screen.
struct ShowingAd {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnit;
    std::string placement;
    std::string customData;
    AdInfo info;
    bool earnsReward = false;  // rewarded: whether the player will watch to the reward
    double shownAt = 0;
};

struct Impression {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnit;
    std::string placement;
    std::string networkName;
    double revenue = 0;
    double at = 0;  // engine real time
};

// A banner or MREC as created.
struct AdViewState {
    AdFormat format = AdFormat::Banner;
    BannerPosition position = BannerPosition::BottomCenter;
    engine::Color backgroundColor;
    bool loading = false;
    bool loaded = false;
    bool shown = false;
    int impressions = 0;
};

class MediationSdk {
public:
    MediationSdk() = default;
    MediationSdk(const MediationSdk&) = delete;
    MediationSdk& operator=(const MediationSdk&) = delete;

    // The running runtime's SDK. Needs a runtime.
    static MediationSdk& Current();

    // Consent, as the caller last set it; unset until SetHasUserConsent.
    void SetHasUserConsent(bool value);
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }

    // Starts the SDK (no ad-unit list); onSdkInitialized comes after the settings' latency with
    // success or failure, or never when the settings say Silent. A second call is recorded only.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    engine::Event<const SdkConfiguration&> onSdkInitialized;
    // Empty until a successful start.
    std::vector<MediatedNetworkInfo> GetAvailableMediatedNetworks() const;
    // What the start reported; empty fields until it has.
    const SdkConfiguration& GetSdkConfiguration() const { return configuration_; }
    std::string Version() const;
    void ShowMediationDebugger();
    int MediationDebuggerShows() const { return debuggerShows_; }
    bool IsTablet() const;

    void LoadInterstitial(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit) const;
    void ShowInterstitial(const std::string& adUnit, const std::string& placement = {},
                          const std::string& customData = {});
    void LoadRewardedAd(const std::string& adUnit);
    bool IsRewardedAdReady(const std::string& adUnit) const;
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement = {},
                        const std::string& customData = {});

    // Creating a banner or MREC loads it (again after a failure, every bannerRetry seconds); a shown
    // one pays an impression each time it is shown with an ad loaded.
    void CreateBanner(const std::string& adUnit, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color);
    void ShowBanner(const std::string& adUnit);
    void HideBanner(const std::string& adUnit);
    void CreateMRec(const std::string& adUnit, BannerPosition position);
    void ShowMRec(const std::string& adUnit);
    void HideMRec(const std::string& adUnit);
    const AdViewState* FindAdView(const std::string& adUnit) const;

    void SetBannerLocalExtraParameter(const std::string& adUnit, const std::string& key, std::any value);
    void SetMRecLocalExtraParameter(const std::string& adUnit, const std::string& key, std::any value);
    void SetInterstitialLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                            std::any value);
    void SetRewardedAdLocalExtraParameter(const std::string& adUnit, const std::string& key, std::any value);
    // The value last set for that ad unit and key, or null.
    const std::any* FindLocalExtraParameter(const std::string& adUnit, const std::string& key) const;

    AdCallbacks interstitial;
    AdCallbacks rewarded;
    AdCallbacks banner;
    AdCallbacks mrec;
    AdCallbacks& CallbacksFor(AdFormat format);

    // The full-screen ad on screen, if any.
    const std::optional<ShowingAd>& AdOnScreen() const { return onScreen_; }
    // The player closes the ad on screen; a rewarded ad pays its reward when earnReward says so
    // (by default: whether the player watched to it). False when no ad is on screen.
    bool CloseAd(std::optional<bool> earnReward = {});
    engine::Event<const ShowingAd&> adOpened;
    engine::Event<const ShowingAd&> adClosed;

    // Drops the ad an ad unit holds (the ad-quality SDK blocked it).
    void DiscardLoadedAd(const std::string& adUnit);

    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<Impression>& Impressions() const { return impressions_; }

private:
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        bool loading = false;
        std::optional<AdInfo> ready;
        std::map<std::string, std::any> extras;
        std::optional<AdViewState> view;
    };
    Unit& UnitFor(const std::string& adUnit, AdFormat format);
    const Unit* FindUnit(const std::string& adUnit, AdFormat format) const;
    void Record(std::string call);
    void Load(const std::string& adUnit, AdFormat format);
    void Show(const std::string& adUnit, AdFormat format, const std::string& placement,
              const std::string& customData);
    void SetExtra(const char* call, const std::string& adUnit, AdFormat format, const std::string& key,
                  std::any value);
    void ShowView(const std::string& adUnit, AdFormat format, bool show);
    void CreateView(const std::string& adUnit, AdFormat format, BannerPosition position);
    void PayImpression(const std::string& adUnit, AdFormat format, const AdInfo& info);
    AdInfo MakeAd(const std::string& adUnit, AdFormat format, long latencyMillis);
    WaterfallInfo MakeWaterfall(long latencyMillis, int filledIndex) const;

    std::optional<bool> hasUserConsent_;
    bool initializeCalled_ = false;
    bool initialized_ = false;
    SdkConfiguration configuration_;
    int debuggerShows_ = 0;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;  // one id may serve two formats
    std::map<AdFormat, int> loadsStarted_;
    int adsMade_ = 0;
    std::optional<ShowingAd> onScreen_;
    AdScreen screen_;  // what the player sees of the ad on screen
    uint64_t screenGeneration_ = 0;
    std::vector<std::string> calls_;
    std::vector<Impression> impressions_;
};

}  // namespace mediation
