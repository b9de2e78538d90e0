/*
 * Names the fields of the remote game settings under their JSON keys. The root hands over six
 * sections, and a section with groups of its own passes them on in the same way, so each record
 * deals with one level of the tree.
 */
#include "kit/Runtime/Config/RemoteGameConfig.h"

#include "kit/Runtime/Config/NullableField.h"
#include "platform/engine/Fields.h"

namespace kit {

void AdSlots::Serialize(engine::Fields& f) {
    f("bannerEnabled", bannerEnabled)("interEnabled", interEnabled)("rewardEnabled", rewardEnabled);
    f("mrecEnabled", mrecEnabled)("amazonVideoInterstitialEnabled", amazonVideoInterstitialEnabled);
}

void AppHarbrConfig::Serialize(engine::Fields& f) {
    f("enabled", enabled);
    // This field may hold no value, so it goes through the helper: a remote null can take away a
    // key that was set, which leaving the member out cannot do.
    NullableField(f, "apiKey", apiKey);
    f("limitFullscreenAdsInSeconds", limitFullscreenAdsInSeconds);
}

void AdLoadWatchdogConfig::Serialize(engine::Fields& f) {
    f("enabled", enabled)("cooldown", cooldown);
}

void AdConfig::Serialize(engine::Fields& f) {
    f("skipAfterAppStart", skipAfterAppStart)("skipAfterAnyInterstitial", skipAfterAnyInterstitial);
    f("skipAfterAnyRewarded", skipAfterAnyRewarded)("adjustAdRevenueEnabled", adjustAdRevenueEnabled);
    f("maxSdkShowMediationDebugger", maxSdkShowMediationDebugger);
    f("adSlots", adSlots)("appHarbr", appHarbr)("adLoadWatchdog", adLoadWatchdog);
}

void CpaEvent::Serialize(engine::Fields& f) {
    f("type", type)("value", value)("eventKey", eventKey);
}

void SessionTracking::Serialize(engine::Fields& f) {
    f("minimalGapBetweenSessions", minimalGapBetweenSessions);
}

void AnrWatchdogConfig::Serialize(engine::Fields& f) {
    // The key "enabled" recurs in several records without a clash, since each record sits under
    // its own name, as in anrWatchdog.enabled and cmp.enabled.
    f("enabled", enabled)("timeout", timeout);
}

void CmpConfig::Serialize(engine::Fields& f) {
    f("enabled", enabled)("enabledForEmptyIdfa", enabledForEmptyIdfa);
}

void ExceptionTracking::Serialize(engine::Fields& f) {
    f("enabled", enabled)("timeout", timeout)("logLevels", logLevels);
}

void RemoteGameConfig::Serialize(engine::Fields& f) {
    // The base names no fields itself; the call takes in those it may gain.
    OmbrakitConfig::Serialize(f);
    // The keys lack the trailing underscore of the members, so they have to be spelled as the JSON
    // has them.
    f("adConfig", adConfig_)("cpaEvents", cpaEvents_)("sessionTracking", sessionTracking_);
    f("anrWatchdog", anrWatchdog_)("cmp", cmp_)("exceptionTracking", exceptionTracking_);
}

}  // namespace kit
