/*
 * Simulates a mediation SDK that loads, shows and closes ads by chance and by settings. State is
 * kept per pair of format and ad unit, and ad callbacks are handed to the simulation's queue
 * instead of being raised inside the caller's request. A load fills a unit's ready slot; a
 * full-screen show empties it and occupies onScreen_, which holds one ad at a time until CloseAd.
 * Banners and MRecs instead keep a view and their ready ad, and pay an impression when a loaded
 * view is or becomes visible.
 */
#include "platform/mediation/MediationSdk.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/mediation/AdQuality.h"
#include "platform/mediation/MediationSimulation.h"

namespace mediation {

namespace {

using Stream = MediationSimulation::Stream;

const char* Bool(bool b) {
    return b ? "true" : "false";
}

}  // namespace

MediationSdk& MediationSdk::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("The ad SDKs need a running runtime.");
    MediationSimulation::Current();  // made first, so its queue outlives no SDK it calls
    return rt->GetService<MediationSdk>();
}

void MediationSdk::Record(std::string call) {
    calls_.push_back(std::move(call));
}

void MediationSdk::SetHasUserConsent(bool value) {
    hasUserConsent_ = value;
    Record(fmt::format("SetHasUserConsent({})", Bool(value)));
}

void MediationSdk::Initialize() {
    Record("Initialize");
    // Only the first call starts anything. Later ones are recorded and ignored, even when the
    // first start failed or stayed silent.
    if (initializeCalled_) return;
    initializeCalled_ = true;
    auto& sim = MediationSimulation::Current();
    const MediationSettings& s = sim.Settings();
    if (s.initOutcome == InitOutcome::Silent) return;
    const bool success = s.initOutcome == InitOutcome::Success;
    sim.After(s.initLatency, [this, success, country = s.countryCode] {
        // Both fields are set before the event, so a listener can query the SDK or load ads
        // straight away. A failed start reports an empty country code.
        initialized_ = success;
        configuration_ = SdkConfiguration{success, success ? country : std::string()};
        onSdkInitialized(configuration_);
    });
}

std::vector<MediatedNetworkInfo> MediationSdk::GetAvailableMediatedNetworks() const {
    // The list stays empty until a start has succeeded, whatever the settings hold.
    if (!initialized_) return {};
    return MediationSimulation::Current().Settings().networks;
}

std::string MediationSdk::Version() const {
    return MediationSimulation::Current().Settings().sdkVersion;
}

void MediationSdk::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
    ++debuggerShows_;
}

bool MediationSdk::IsTablet() const {
    return MediationSimulation::Current().Settings().tablet;
}

// Creates the unit on first use. The format is part of the key, so one ad unit name used with two
// formats has two separate states.
MediationSdk::Unit& MediationSdk::UnitFor(const std::string& adUnit, AdFormat format) {
    Unit& u = units_[{format, adUnit}];
    u.format = format;
    return u;
}

// Lookup for queries: unlike UnitFor it adds no unit, and it returns null for one that was never
// used.
const MediationSdk::Unit* MediationSdk::FindUnit(const std::string& adUnit, AdFormat format) const {
    auto it = units_.find({format, adUnit});
    return it == units_.end() ? nullptr : &it->second;
}

// The format is used as an index without a check, so a new AdFormat value needs its entry in this
// table.
AdCallbacks& MediationSdk::CallbacksFor(AdFormat format) {
    AdCallbacks* const byFormat[] = {&interstitial, &rewarded, &banner, &mrec};  // in AdFormat's order
    return *byFormat[static_cast<int>(format)];
}

// A filledIndex of -1 matches no network, so all of them are listed as unfilled. With three
// networks, 900 ms and index 1, the result is two entries of 300 ms each, the second one filled.
WaterfallInfo MediationSdk::MakeWaterfall(long latencyMillis, int filledIndex) const {
    WaterfallInfo w{"Default Waterfall", "Control", latencyMillis, {}};
    const auto& networks = MediationSimulation::Current().Settings().networks;
    // The networks are asked in order until one fills.
    for (int i = 0; i < static_cast<int>(networks.size()); ++i) {
        // Dividing inside the loop keeps an empty network list from causing a division by zero.
        // The division drops the remainder: 1000 ms over three networks gives 333 each.
        const long each = latencyMillis / static_cast<long>(networks.size());
        w.networkResponses.push_back({networks[i].name, i == filledIndex, each});
        if (i == filledIndex) break;
    }
    return w;
}

AdInfo MediationSdk::MakeAd(const std::string& adUnit, AdFormat format, long latencyMillis) {
    auto& sim = MediationSimulation::Current();
    const MediationSettings& s = sim.Settings();
    const FormatSettings& f = s.For(format);
    // The network and then the revenue are drawn from the stream that Load and Show also use, so
    // adding, removing or reordering draws changes the outcomes that follow.
    const int network = sim.Below(Stream::Mediation, static_cast<int>(s.networks.size()));
    const double revenue = sim.Between(Stream::Mediation, f.revenueMin, f.revenueMax);
    // One counter serves all formats and also counts loads that end without a fill, so ids can
    // have gaps. The seventh ad made, if an interstitial, is "INTER-7" with "creative-7".
    const int n = ++adsMade_;
    AdInfo a;
    a.adUnitIdentifier = adUnit;
    a.adFormat = ToString(format);
    a.networkName = s.networks.empty() ? std::string() : s.networks[network].name;
    a.networkPlacement = fmt::format("{}-{}", ToString(format), n);
    a.creativeIdentifier = fmt::format("creative-{}", n);
    a.revenue = revenue;
    a.waterfallInfo = MakeWaterfall(latencyMillis, network);
    return a;
}

void MediationSdk::Load(const std::string& adUnit, AdFormat format) {
    Unit& u = UnitFor(adUnit, format);
    if (u.loading || u.ready) return;  // one load at a time, and a loaded ad is kept until shown
    u.loading = true;
    if (u.view) u.view->loading = true;
    auto& sim = MediationSimulation::Current();
    const FormatSettings& f = sim.Settings().For(format);
    // Holds the count before this load, shared by all ad units of the format. With failFirstLoads
    // at 2, attempts 0 and 1 fail and attempt 2 is the first that may fill.
    const int attempt = loadsStarted_[format]++;
    // Every load takes the same draws, whatever it turns out to be, so outcomes depend on the
    // order of loads only.
    const double latency = f.loadLatency + sim.Between(Stream::Mediation, 0, f.loadLatencyJitter);
    const bool drawnFill = sim.Chance(Stream::Mediation, f.fillRate);
    // The latency in seconds becomes whole milliseconds for the waterfall, so 1.25 gives 1250.
    const long millis = std::lround(latency * 1000.0);
    AdInfo ad = MakeAd(adUnit, format, millis);
    // Taken when the load is requested. A load made before the start completes fails as not
    // initialized, even if the start succeeds while the load is waiting.
    const bool started = initialized_;
    const bool fills = started && attempt >= f.failFirstLoads && drawnFill;
    sim.After(static_cast<float>(latency),
              [this, adUnit, format, fills, started, millis, ad = std::move(ad)] {
                  Unit& unit = UnitFor(adUnit, format);
                  // Cleared before any callback is raised, so a listener may request the next load
                  // from inside onAdLoadFailed. Otherwise Load would return at its loading check.
                  unit.loading = false;
                  if (unit.view) unit.view->loading = false;
                  AdCallbacks& cb = CallbacksFor(format);
                  if (fills) {
                      unit.ready = ad;
                      if (unit.view) unit.view->loaded = true;
                      cb.onAdLoaded(adUnit, ad);
                      // A runtime without an AdQuality service gets no verdict. The listeners hear
                      // of the load before the checker does.
                      if (auto* quality = engine::Runtime::Current()->FindService<AdQuality>())
                          quality->OnAdLoaded(format, adUnit, ad);
                      // Looked up again because the listeners above may have hidden the view or
                      // discarded the ad. A view already on screen pays for its new ad here; one
                      // still hidden pays later in ShowView.
                      const Unit* after = FindUnit(adUnit, format);
                      if (after && after->view && after->view->shown && after->ready)
                          PayImpression(adUnit, format, *after->ready);
                      return;
                  }
                  ErrorInfo e;
                  e.code = started ? ErrorInfo::NO_FILL : ErrorInfo::NOT_INITIALIZED;
                  e.message = started ? "No Fill" : "The SDK is not initialized";
                  e.waterfallInfo = MakeWaterfall(millis, -1);
                  cb.onAdLoadFailed(adUnit, e);
                  // Banners and MRecs retry by themselves, while full-screen formats wait for the
                  // caller to load again. If a listener has already started a load by then, the
                  // retry finds the unit loading or ready and does nothing.
                  if (unit.view) {
                      auto& s = MediationSimulation::Current();
                      s.After(s.Settings().bannerRetry, [this, adUnit, format] { Load(adUnit, format); });
                  }
              });
}

void MediationSdk::LoadInterstitial(const std::string& adUnit) {
    Record(fmt::format("LoadInterstitial({})", adUnit));
    Load(adUnit, AdFormat::Interstitial);
}

void MediationSdk::LoadRewardedAd(const std::string& adUnit) {
    Record(fmt::format("LoadRewardedAd({})", adUnit));
    Load(adUnit, AdFormat::Rewarded);
}

// True from the moment a load fills until the ad is shown, fails to display or is discarded.
bool MediationSdk::IsInterstitialReady(const std::string& adUnit) const {
    const Unit* u = FindUnit(adUnit, AdFormat::Interstitial);
    return u && u->ready.has_value();
}

bool MediationSdk::IsRewardedAdReady(const std::string& adUnit) const {
    const Unit* u = FindUnit(adUnit, AdFormat::Rewarded);
    return u && u->ready.has_value();
}

void MediationSdk::ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                    const std::string& customData) {
    Record(fmt::format("ShowInterstitial({}, {})", adUnit, placement));
    Show(adUnit, AdFormat::Interstitial, placement, customData);
}

void MediationSdk::ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                                  const std::string& customData) {
    Record(fmt::format("ShowRewardedAd({}, {})", adUnit, placement));
    Show(adUnit, AdFormat::Rewarded, placement, customData);
}

// Starts a full-screen ad or queues a display failure. On success the ad moves from the unit's
// ready slot to onScreen_, and the overlay opens within this call, while the displayed and revenue
// callbacks are queued.
void MediationSdk::Show(const std::string& adUnit, AdFormat format, const std::string& placement,
                        const std::string& customData) {
    auto& sim = MediationSimulation::Current();
    const MediationSettings& s = sim.Settings();
    // Both draws are taken before any check, so a refused show uses as many as a successful one
    // and later outcomes stay the same.
    const bool drawnFailure = sim.Chance(Stream::Mediation, s.For(format).displayFailureRate);
    const bool drawnReward = sim.Chance(Stream::Mediation, s.rewardRate);
    Unit& u = UnitFor(adUnit, format);
    // Without a ready ad, the failure callback still gets a record with the unit, format and
    // placement filled in.
    AdInfo info = u.ready ? *u.ready : AdInfo{adUnit, ToString(format), {}, {}, {}, {}, 0, {}};
    info.placement = placement;

    if (onScreen_ || !u.ready || drawnFailure) {
        ErrorInfo e;
        // An ad already on screen is reported ahead of a missing one. In both of these cases the
        // unit's ready slot is left as it was, so a loaded ad can be shown later.
        if (onScreen_) {
            e = {ErrorInfo::AD_ALREADY_SHOWING, "Another ad is showing", {}};
        } else if (!u.ready) {
            e = {ErrorInfo::AD_NOT_READY, "Ad not ready", {}};
        } else {
            e = {ErrorInfo::DISPLAY_FAILED, "The ad failed to display", info.waterfallInfo};
            u.ready.reset();  // a failed display uses the ad up
        }
        sim.After(
            0, [this, adUnit, format, e, info] { CallbacksFor(format).onAdDisplayFailed(adUnit, e, info); });
        return;
    }

    // Emptied before adOpened is raised, so a listener can already load the unit's next ad while
    // this one is on screen.
    u.ready.reset();
    onScreen_ = ShowingAd{
        format, adUnit, placement, customData, info, format == AdFormat::Rewarded && drawnReward, sim.Now()};
    // Ties the close button and the timer to this one showing. If ad 5 is closed by hand and ad 6
    // opens before the timer of ad 5 fires, 5 no longer equals 6 and ad 6 stays up.
    const uint64_t shown = ++screenGeneration_;
    adOpened(*onScreen_);
    screen_.Open(*onScreen_, [this, shown] {
        if (onScreen_ && screenGeneration_ == shown) CloseAd();
    });
    // Listeners hear that the ad was displayed before they hear of its revenue.
    sim.After(0, [this, adUnit, format, info] {
        CallbacksFor(format).onAdDisplayed(adUnit, info);
        PayImpression(adUnit, format, info);
    });
    // A negative closeAfter sets no timer, and the ad stays until its button or a CloseAd call
    // ends it.
    if (s.closeAfter >= 0)
        sim.After(s.closeAfter, [this, shown] {
            if (onScreen_ && screenGeneration_ == shown) CloseAd();
        });
}

// Ends the ad on screen and returns false when there is none. A given earnReward overrides the
// draw made at show time, and other formats than rewarded earn nothing whatever is passed.
bool MediationSdk::CloseAd(std::optional<bool> earnReward) {
    if (!onScreen_) return false;
    // Copied because onScreen_ is cleared next, while the ad is still needed for the log, adClosed
    // and the queued callbacks. Clearing it before adClosed lets a listener show another ad at
    // once.
    const ShowingAd ad = *onScreen_;
    onScreen_.reset();
    screen_.Close();
    const bool earned = ad.format == AdFormat::Rewarded && earnReward.value_or(ad.earnsReward);
    Record(fmt::format("CloseAd({}{})", ad.adUnit,
                       ad.format == AdFormat::Rewarded ? earned ? ", rewarded" : ", not rewarded" : ""));
    adClosed(ad);
    auto& sim = MediationSimulation::Current();
    sim.After(0,
              [this, ad, earned, reward = Reward{sim.Settings().rewardLabel, sim.Settings().rewardAmount}] {
                  AdCallbacks& cb = CallbacksFor(ad.format);
                  // The reward comes before onAdHidden, so a listener that settles the result on
                  // hiding already knows whether it was earned.
                  if (earned) cb.onAdReceivedReward(ad.adUnit, reward, ad.info);
                  cb.onAdHidden(ad.adUnit, ad.info);
              });
    return true;
}

// Adds to the impression log and the view's counter before raising the callback, so a listener
// reads totals that include this impression. Full-screen units have no view and appear in the log
// alone.
void MediationSdk::PayImpression(const std::string& adUnit, AdFormat format, const AdInfo& info) {
    impressions_.push_back({format, adUnit, info.placement, info.networkName, info.revenue,
                            MediationSimulation::Current().Now()});
    if (Unit* u = &UnitFor(adUnit, format); u->view) ++u->view->impressions;
    CallbacksFor(format).onAdRevenuePaid(adUnit, info);
}

// The caller gives no format, so ready ads of every format under this name are dropped. An ad on
// screen has already left its ready slot and is not affected. No callback is raised, and the unit
// can load again.
void MediationSdk::DiscardLoadedAd(const std::string& adUnit) {
    for (auto& [key, unit] : units_)
        if (key.second == adUnit) {
            unit.ready.reset();
            if (unit.view) unit.view->loaded = false;
        }
}

void MediationSdk::CreateView(const std::string& adUnit, AdFormat format, BannerPosition position) {
    Unit& u = UnitFor(adUnit, format);
    // Creating a view again keeps its shown flag and impression count and only moves it. The view
    // must exist before Load, which marks it as loading.
    if (!u.view) u.view = AdViewState{};
    u.view->format = format;
    u.view->position = position;
    Load(adUnit, format);
}

void MediationSdk::ShowView(const std::string& adUnit, AdFormat format, bool show) {
    Unit& u = UnitFor(adUnit, format);
    if (!u.view) return;  // never created: nothing to show or hide
    const bool wasShown = u.view->shown;
    u.view->shown = show;
    // Only a change from hidden to shown pays, so repeated shows add nothing. The ad stays ready
    // in the unit, so hiding the view and showing it again later pays for the same ad once more.
    // When nothing is loaded yet, the load pays on completion.
    if (show && !wasShown && u.ready) {
        const AdInfo info = *u.ready;
        MediationSimulation::Current().After(0, [this, adUnit, format, info] {
            // The view may have been hidden between the call and this callback, and then no
            // impression is paid.
            const Unit* now = FindUnit(adUnit, format);
            if (now && now->view && now->view->shown) PayImpression(adUnit, format, info);
        });
    }
}

void MediationSdk::CreateBanner(const std::string& adUnit, BannerPosition position) {
    Record(fmt::format("CreateBanner({}, {})", adUnit, ToString(position)));
    CreateView(adUnit, AdFormat::Banner, position);
}

void MediationSdk::SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) {
    Record(fmt::format("SetBannerBackgroundColor({}, {}, {}, {}, {})", adUnit, color.r, color.g, color.b,
                       color.a));
    Unit& u = UnitFor(adUnit, AdFormat::Banner);
    // The colour is kept in the view, so it takes effect only once CreateBanner has made one. The
    // call is recorded either way.
    if (u.view) u.view->backgroundColor = color;
}

void MediationSdk::ShowBanner(const std::string& adUnit) {
    Record(fmt::format("ShowBanner({})", adUnit));
    ShowView(adUnit, AdFormat::Banner, true);
}

void MediationSdk::HideBanner(const std::string& adUnit) {
    Record(fmt::format("HideBanner({})", adUnit));
    ShowView(adUnit, AdFormat::Banner, false);
}

void MediationSdk::CreateMRec(const std::string& adUnit, BannerPosition position) {
    Record(fmt::format("CreateMRec({}, {})", adUnit, ToString(position)));
    CreateView(adUnit, AdFormat::MRec, position);
}

void MediationSdk::ShowMRec(const std::string& adUnit) {
    Record(fmt::format("ShowMRec({})", adUnit));
    ShowView(adUnit, AdFormat::MRec, true);
}

void MediationSdk::HideMRec(const std::string& adUnit) {
    Record(fmt::format("HideMRec({})", adUnit));
    ShowView(adUnit, AdFormat::MRec, false);
}

// Banners are searched first, so a name used for both formats gives the banner's view. The pointer
// refers to the unit's own state and shows later changes.
const AdViewState* MediationSdk::FindAdView(const std::string& adUnit) const {
    for (AdFormat f : {AdFormat::Banner, AdFormat::MRec})
        if (const Unit* u = FindUnit(adUnit, f); u && u->view) return &*u->view;
    return nullptr;
}

void MediationSdk::SetExtra(const char* call, const std::string& adUnit, AdFormat format,
                            const std::string& key, std::any value) {
    // The key is recorded without its value, since a std::any has no general text form.
    Record(fmt::format("{}({}, {})", call, adUnit, key));
    // Creates the unit if needed, so parameters may be set before the first load. Setting a key
    // again replaces its value.
    UnitFor(adUnit, format).extras[key] = std::move(value);
}

void MediationSdk::SetBannerLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                std::any value) {
    SetExtra("SetBannerLocalExtraParameter", adUnit, AdFormat::Banner, key, std::move(value));
}
void MediationSdk::SetMRecLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                              std::any value) {
    SetExtra("SetMRecLocalExtraParameter", adUnit, AdFormat::MRec, key, std::move(value));
}
void MediationSdk::SetInterstitialLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                      std::any value) {
    SetExtra("SetInterstitialLocalExtraParameter", adUnit, AdFormat::Interstitial, key, std::move(value));
}
void MediationSdk::SetRewardedAdLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                    std::any value) {
    SetExtra("SetRewardedAdLocalExtraParameter", adUnit, AdFormat::Rewarded, key, std::move(value));
}

// Searches all formats under this name and returns the first value found for the key, or null. The
// caller must any_cast it to the exact type that was stored.
const std::any* MediationSdk::FindLocalExtraParameter(const std::string& adUnit,
                                                      const std::string& key) const {
    for (const auto& [k, unit] : units_) {
        if (k.second != adUnit) continue;
        if (auto it = unit.extras.find(key); it != unit.extras.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace mediation
