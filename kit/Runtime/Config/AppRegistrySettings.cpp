/*
 * Names the fields of the build settings under the keys they have in the JSON documents. The
 * records nest, from the settings through the config to the app, its services and its markets, and
 * each one names only its own level. A key changed here no longer matches documents written with
 * the old one.
 */
#include "kit/Runtime/Config/AppRegistrySettings.h"

#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/Fields.h"

namespace kit {

void AppFlags::Serialize(engine::Fields& f) {
    f("applovinMaxMediationStable", applovinMaxMediationStable);
}

void AppConfig::Serialize(engine::Fields& f) {
    f("name", name)("code", code)("flags", flags);
}

void FirebaseConfig::Serialize(engine::Fields& f) {
    f("projectId", projectId)("androidGoogleServiceConfiguration", androidGoogleServiceConfiguration);
    f("iosGoogleServiceConfiguration", iosGoogleServiceConfiguration)("remoteConfigUrl", remoteConfigUrl);
}

void FacebookConfig::Serialize(engine::Fields& f) {
    f("appId", appId)("clientToken", clientToken);
}

void ApplovinConfig::Serialize(engine::Fields& f) {
    f("sdkKey", sdkKey)("adUnitBanner", adUnitBanner)("adUnitInterstitial", adUnitInterstitial);
    f("adUnitRewarded", adUnitRewarded)("adUnitMrec", adUnitMrec);
}

void AmazonConfig::Serialize(engine::Fields& f) {
    f("appId", appId)("bannerMobile", bannerMobile)("bannerTablet", bannerTablet);
    f("interstitialStatic", interstitialStatic)("interstitialVideo", interstitialVideo);
    f("rewarded", rewarded)("mrec", mrec);
}

void AppMarketConfig::Serialize(engine::Fields& f) {
    f("plinquoGameId", plinquoGameId)("plinquoServerUrl", plinquoServerUrl)("plinquoAppToken",
                                                                            plinquoAppToken);
    f("adjustAppToken", adjustAppToken)("admobAppId", admobAppId);
    f("applovin", applovin)("amazon", amazon);
}

// Each Android store carries a full market record of its own, while iOS has just one. The same
// identifier is therefore found at config.android.googlePlay.admobAppId and at
// config.ios.admobAppId.
void AppMarketAndroidConfig::Serialize(engine::Fields& f) {
    f("googlePlay", googlePlay)("amazonStore", amazonStore);
}

void AppRegistryConfig::Serialize(engine::Fields& f) {
    f("app", app)("firebase", firebase)("facebook", facebook)("android", android)("ios", ios);
}

// The version sits beside the config, not inside it, and takes the value of the last layer that
// sets it.
void AppRegistrySettings::Serialize(engine::Fields& f) {
    f("version", version)("config", config);
}

// Looked up on each call and not cached, so the id follows whichever market config is current.
const std::string& PlinquoConfig::gameId() {
    return Ombrakit::CurrentAppMarketConfig().plinquoGameId;
}

}  // namespace kit
