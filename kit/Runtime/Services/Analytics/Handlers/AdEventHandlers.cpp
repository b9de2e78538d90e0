/*
 * Turns ad and mediation events into calls on the analytics back ends: named Firebase events,
 * Plinquo events, Adjust revenue records and console lines. The Firebase methods start a builder
 * from the event name and the extender, add parameters and end with LogEvent, which has to come
 * last. Helpers in the unnamed namespace hold what several handlers share: the waterfall
 * parameters, the country code and the common shape of placement events. The handlers keep no
 * state of their own; what they send comes from the event, the context, and the kit or mediation
 * settings read at the time of the call.
 */
#include "kit/Runtime/Services/Analytics/Handlers/AdEventHandlers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/attribution/Adjust.h"
#include "platform/engine/Errors.h"
#include "platform/mediation/MediationSdk.h"

namespace kit {

namespace {
using Builder = FirebaseEventBuilder;

// Gives a reference into the optional passed in, so it is valid just as long as that event record
// lives; a temporary must not be passed. An empty optional raises InvalidOperationException, which
// ends the calling Firebase method.
const mediation::WaterfallInfo& WaterfallOf(const std::optional<mediation::WaterfallInfo>& waterfall) {
    if (!waterfall) throw engine::InvalidOperationException("The mediation record has no waterfall info");
    return *waterfall;
}

// Returns the builder it was given, so a caller can go on chaining after the waterfall parameters.
// Of the network responses just their number is sent: three responses give
// waterfall_response_count 3.
Builder& AddWaterfall(Builder& b, const mediation::WaterfallInfo& w) {
    return b.AddParameter("waterfall_name", w.name)
        .AddParameter("waterfall_test_name", w.testName)
        .AddParameter("waterfall_latency", static_cast<int64_t>(w.latencyMillis))
        .AddParameter("waterfall_response_count", static_cast<int64_t>(w.networkResponses.size()));
}

// Asks the mediation SDK anew on each call instead of caching, so the value follows the SDK's
// current configuration.
std::string CountryCode() {
    return mediation::MediationSdk::Current().GetSdkConfiguration().countryCode;
}

std::string TypeName(AdType type) {
    return AdTypeExtensions::Name(type);
}

// Shared body of the events that carry an ad type and a placement. The builder is a named local
// because the platform step is conditional: ad_nofill passes false for withPlatform, while
// ad_request, ad_start and ad_complete pass true.
void LogPlacementEvent(const char* name, AdType type, const std::string& placement, bool withPlatform,
                       const AnalyticsGameContext& context, IAnalyticsEvent::IExtender* extender) {
    Builder b = Builder::Handle(name, extender);
    b.WithContext(context);
    if (withPlatform) b.ADPlatform();
    b.AdType(type).AdPlacement(placement).LogEvent();
}
}  // namespace

void AdLoadedEventHandler::TrackFirebaseEvent(const AdLoadedEvent& e, const AnalyticsGameContext& context,
                                              IAnalyticsEvent::IExtender* extender) {
    // Fetched before the builder is made, so a record without waterfall info raises before an
    // event is begun and no partial ad_load_ok is logged.
    const mediation::WaterfallInfo& waterfall = WaterfallOf(e.AdInfo.waterfallInfo);
    Builder b = Builder::Handle("ad_load_ok", extender);
    b.WithContext(context)
        .ADPlatform()
        .AdType(e.AdvertisementType)
        .AddParameter("country_code", CountryCode());
    // Since AddWaterfall hands back b itself, the parameters that follow land in the same event.
    AddWaterfall(b, waterfall)
        .AddParameter("network_name", e.AdInfo.networkName)
        .AddParameter("network_placement", e.AdInfo.networkPlacement)
        .AddParameter("ad_revenue", e.AdInfo.revenue)
        .AddParameter("ad_unit", e.AdInfo.adUnitIdentifier)
        .LogEvent();
}
// Nothing goes to Plinquo for a loaded ad; the definition is still needed because the class
// declares this override.
void AdLoadedEventHandler::TrackPlinquoEvent(const AdLoadedEvent&, const AnalyticsGameContext&) {}
void AdLoadedEventHandler::TrackDebugEvent(const AdLoadedEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(fmt::format("AdLoadedEvent AdType:{0} {1}", TypeName(e.AdvertisementType),
                               mediation::ToString(e.AdInfo)));
}

void AdLoadFailedEventHandler::TrackFirebaseEvent(const AdLoadFailedEvent& e, const AnalyticsGameContext&,
                                                  IAnalyticsEvent::IExtender* extender) {
    // Same order as for a successful load: the check that may raise comes first. The waterfall is
    // taken from the error record here.
    const mediation::WaterfallInfo& waterfall = WaterfallOf(e.ErrorInfo.waterfallInfo);
    Builder b = Builder::Handle("ad_load_failed", extender);
    b.ADPlatform().AdType(e.AdvertisementType).AddParameter("country_code", CountryCode());
    AddWaterfall(b, waterfall).LogEvent();
}
void AdLoadFailedEventHandler::TrackDebugEvent(const AdLoadFailedEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(fmt::format("AdLoadFailedEvent AdType:{0} ${1}", TypeName(e.AdvertisementType),
                               mediation::ToString(e.ErrorInfo)));
}

void AdNoFillEventHandler::TrackFirebaseEvent(const AdNoFillEvent& e, const AnalyticsGameContext& context,
                                              IAnalyticsEvent::IExtender* extender) {
    LogPlacementEvent("ad_nofill", e.AdvertisementType, e.PlacementId, false, context, extender);
}
void AdNoFillEventHandler::TrackPlinquoEvent(const AdNoFillEvent& e, const AnalyticsGameContext&) {
    // Plinquo hears of a missing fill for interstitials alone, with the placement as the event's
    // text; Firebase gets ad_nofill whatever the type.
    if (e.AdvertisementType == AdType::Interstitial) Plinquo::SendEvent("int_nofill", e.PlacementId);
}
void AdNoFillEventHandler::TrackDebugEvent(const AdNoFillEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(
        fmt::format("AdNoFillEvent AdType:{0} AdPlacement{1}", TypeName(e.AdvertisementType), e.PlacementId));
}

void AdRequestEventHandler::TrackFirebaseEvent(const AdRequestEvent& e, const AnalyticsGameContext& context,
                                               IAnalyticsEvent::IExtender* extender) {
    LogPlacementEvent("ad_request", e.AdvertisementType, e.PlacementId, true, context, extender);
}
void AdRequestEventHandler::TrackDebugEvent(const AdRequestEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(fmt::format("AdRequestEvent AdType:{0} AdPlacement:{1}", TypeName(e.AdvertisementType),
                               e.PlacementId));
}

void AdRevenuePaidEventHandler::TrackFirebaseEvent(const AdRevenuePaidEvent& e,
                                                   const AnalyticsGameContext& context,
                                                   IAnalyticsEvent::IExtender* extender) {
    // One paid impression is logged as two Firebase events with the same parameters. A fresh
    // builder is made in each pass, so nothing carries over from ad_revenue to ad_impression.
    for (const char* name : {"ad_revenue", "ad_impression"})
        Builder::Handle(name, extender)
            .WithContext(context)
            .ADPlatform()
            .AdType(e.AdvertisementType)
            .AdInfo(e.AdInfo)
            .LogEvent();
}
void AdRevenuePaidEventHandler::TrackAdjustEvent(const AdRevenuePaidEvent& e, const AnalyticsGameContext&) {
    // The switch in the ad configuration gates the Adjust record alone; the Firebase events and
    // the debug line do not depend on it.
    if (!Ombrakit::Data().AdConfig().adjustAdRevenueEnabled) return;
    attribution::AdjustAdRevenue revenue;
    revenue.source = "applovin_max_sdk";
    revenue.revenue = e.AdInfo.revenue;
    // The amount is passed on unconverted, so AdInfo.revenue has to be in US dollars already for
    // this label to hold.
    revenue.currency = "USD";
    revenue.adRevenueNetwork = e.AdInfo.networkName;
    revenue.adRevenueUnit = e.AdInfo.adUnitIdentifier;
    revenue.adRevenuePlacement = e.AdInfo.placement;
    attribution::Adjust::TrackAdRevenue(revenue);
}
void AdRevenuePaidEventHandler::TrackDebugEvent(const AdRevenuePaidEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(fmt::format("AdRevenuePaidEvent AdType:{0} {1}", TypeName(e.AdvertisementType),
                               mediation::ToString(e.AdInfo)));
}

void AdShownEventHandler::TrackFirebaseEvent(const AdShownEvent& e, const AnalyticsGameContext& context,
                                             IAnalyticsEvent::IExtender* extender) {
    // The Firebase name differs from the event's class name: a shown ad is logged as ad_complete,
    // while ad_start belongs to AdStartEvent.
    LogPlacementEvent("ad_complete", e.AdvertisementType, e.PlacementId, true, context, extender);
}
void AdShownEventHandler::TrackPlinquoEvent(const AdShownEvent& e, const AnalyticsGameContext&) {
    // The Plinquo name depends on the type: rewarded gives rew_shown, interstitial gives
    // int_shown, and other types send nothing.
    if (e.AdvertisementType == AdType::Rewarded)
        Plinquo::SendEvent("rew_shown", e.PlacementId);
    else if (e.AdvertisementType == AdType::Interstitial)
        Plinquo::SendEvent("int_shown", e.PlacementId);
}
void AdShownEventHandler::TrackDebugEvent(const AdShownEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(
        fmt::format("AdShownEvent AdType:{0} AdPlacement:{1}", TypeName(e.AdvertisementType), e.PlacementId));
}

void AdStartEventHandler::TrackFirebaseEvent(const AdStartEvent& e, const AnalyticsGameContext& context,
                                             IAnalyticsEvent::IExtender* extender) {
    LogPlacementEvent("ad_start", e.AdvertisementType, e.PlacementId, true, context, extender);
}
void AdStartEventHandler::TrackDebugEvent(const AdStartEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(
        fmt::format("AdStartEvent AdType:{0} AdPlacement:{1}", TypeName(e.AdvertisementType), e.PlacementId));
}

void AdRewardReceivedEventHandler::TrackFirebaseEvent(const AdRewardReceivedEvent& e,
                                                      const AnalyticsGameContext& context,
                                                      IAnalyticsEvent::IExtender* extender) {
    // The placement comes from the event's own PlacementId, not from the ad record. The chain may
    // run on a temporary builder because that lives until the end of the whole statement, after
    // LogEvent.
    Builder::Handle("ad_reward_received", extender)
        .WithContext(context)
        .ADPlatform()
        .AdInfo(e.AdInfo)
        .AdPlacement(e.PlacementId)
        .LogEvent();
}

void ApplovinMaxInitStatusEventHandler::TrackFirebaseEvent(const ApplovinMaxInitStatusEvent& e,
                                                           const AnalyticsGameContext& context,
                                                           IAnalyticsEvent::IExtender* extender) {
    Builder b = Builder::Handle("applovin_max_init_status", extender);
    b.WithContext(context);
    const auto& networks = e.availableMediatedNetworks;
    // Stops at whichever comes first, the end of the list or the limit: with 20 networks the first
    // 14 in list order are sent, with 3 all three, and with none the event goes out without
    // network parameters.
    for (size_t i = 0; i < networks.size() && i < MAX_NETWORK_PARAMETERS; ++i) {
        std::string name = networks[i].name;
        // Makes a parameter name from a copy of the network's name: spaces become underscores and
        // letters upper case, so "Some Network 2" ends up as NETWORK_SOME_NETWORK_2. Other
        // characters pass through toupper, which leaves digits and punctuation as they are. The
        // lambda takes unsigned char because toupper is undefined for negative char values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return c == ' ' ? '_' : static_cast<char>(std::toupper(c)); });
        b.AddParameter("NETWORK_" + name, networks[i].adapterVersion);
    }
    b.LogEvent();
}
void ApplovinMaxInitStatusEventHandler::TrackDebugEvent(const ApplovinMaxInitStatusEvent& e,
                                                        const AnalyticsGameContext&) {
    // Counts the full list, so the number can be higher than that of the parameters sent to
    // Firebase.
    TrackDebugLine(fmt::format("ApplovinMaxInitStatus with [{0}] mediated networks",
                               e.availableMediatedNetworks.size()));
}

}  // namespace kit
