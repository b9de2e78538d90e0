/*
 * Simulates an ad-quality checker that judges loaded ads some time after they arrive. A successful
 * start and a watched ad unit are both needed before OnAdLoaded queues a verdict. The block
 * decision is drawn at load time, and the queued callback delivers it, removing the ad from the
 * mediation SDK first when the block calls for it. Delays, errors and block rates come from the
 * simulation's settings.
 */
#include "platform/mediation/AdQuality.h"

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/mediation/MediationSdk.h"
#include "platform/mediation/MediationSimulation.h"

namespace mediation {

const char* ToString(AdQualityFormat f) {
    switch (f) {
        case AdQualityFormat::Banner:
            return "BANNER";
        case AdQualityFormat::Interstitial:
            return "INTERSTITIAL";
        case AdQualityFormat::Rewarded:
            return "REWARDED";
        case AdQualityFormat::MRec:
            return "MREC";
    }
    return "INTERSTITIAL";
}

AdQuality& AdQuality::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("The ad SDKs need a running runtime.");
    // Called for its effect: the simulation must exist before this service, whose queued callbacks
    // capture this.
    MediationSimulation::Current();
    return rt->GetService<AdQuality>();
}

std::string AdQuality::Version() const {
    return MediationSimulation::Current().Settings().adQuality.version;
}

void AdQuality::InitializeForMediation(const AdQualityConfiguration& configuration) {
    calls_.push_back("InitializeForMediation");
    configuration_ = configuration;
    auto& sim = MediationSimulation::Current();
    const AdQualitySettings& s = sim.Settings().adQuality;
    if (s.initSilent) return;
    std::optional<std::string> error = s.initError;
    // An error given by the settings wins over the missing key, so the key's text appears only
    // when the settings ask for no failure.
    if (!error && configuration.androidApiKey.empty()) error = "Missing API key";
    sim.After(s.initLatency, [this, error] {
        // Set before the event is raised, so listeners already read the new state from
        // IsInitialized.
        initialized_ = !error;
        onInitializationComplete(error);
    });
}

void AdQuality::WatchInterstitial(const std::string& adUnit) {
    calls_.push_back("WatchInterstitial(" + adUnit + ")");
    watched_[adUnit] = AdQualityFormat::Interstitial;
}

void AdQuality::WatchRewarded(const std::string& adUnit) {
    calls_.push_back("WatchRewarded(" + adUnit + ")");
    watched_[adUnit] = AdQualityFormat::Rewarded;
}

bool AdQuality::IsWatched(const std::string& adUnit) const {
    return watched_.count(adUnit) != 0;
}

void AdQuality::OnAdLoaded(AdFormat format, const std::string& adUnit, const AdInfo& ad) {
    auto it = watched_.find(adUnit);
    if (!initialized_ || it == watched_.end()) return;
    const AdQualityFormat watchedAs = it->second;
    // A unit watched as interstitial takes interstitial loads only, and one watched as rewarded
    // refuses them.
    if ((watchedAs == AdQualityFormat::Interstitial) != (format == AdFormat::Interstitial)) return;
    auto& sim = MediationSimulation::Current();
    const AdQualitySettings& s = sim.Settings().adQuality;
    AdIncidentInfo incident{watchedAs, ad.networkName, ad.creativeIdentifier, {}};
    // Drawn after the checks above, so ads that are not judged use up no draw.
    const bool blocked = sim.Chance(MediationSimulation::Stream::AdQuality, s.blockRate);
    if (blocked) incident.blockReasons = s.blockReasons;
    sim.After(s.verdictLatency, [this, adUnit, incident, blocked] {
        if (!blocked) {
            onAdAnalyzed(incident);
            return;
        }
        const auto& r = incident.blockReasons;
        // The ad is discarded before onAdBlocked, so a listener that loads the unit again is not
        // turned away because an ad is still held. A force-close reason anywhere in the list keeps
        // the ad.
        if (std::find(r.begin(), r.end(), FORCE_CLOSE_REASON) == r.end())
            MediationSdk::Current().DiscardLoadedAd(adUnit);
        onAdBlocked(incident);
    });
}

}  // namespace mediation
