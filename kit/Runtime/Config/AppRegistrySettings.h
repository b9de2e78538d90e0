#pragma once
// The build settings, from the resource text asset "OmbrakitSettings": the identifiers of the app
// and of its SDK accounts. Members are the field names; absent members keep these defaults.
// Tokens and keys are never kept in the repository: a build supplies them from outside it
// (AppRegistrySettingsResolver).
#include <cstdint>
#include <string>

namespace engine {
class Fields;
}

namespace kit {

struct AppFlags {
    bool applovinMaxMediationStable = true;
    void Serialize(engine::Fields& f);
};

struct AppConfig {
    std::string name;
    std::string code;
    AppFlags flags;
    void Serialize(engine::Fields& f);
};

struct FirebaseConfig {
    std::string projectId;
    std::string androidGoogleServiceConfiguration;
    std::string iosGoogleServiceConfiguration;
    std::string remoteConfigUrl;  // empty: no timing request after the boot
    void Serialize(engine::Fields& f);
};

struct FacebookConfig {
    std::string appId;
    std::string clientToken;
    void Serialize(engine::Fields& f);
};

struct ApplovinConfig {
    std::string sdkKey;
    std::string adUnitBanner;
    std::string adUnitInterstitial;
    std::string adUnitRewarded;
    std::string adUnitMrec;
    void Serialize(engine::Fields& f);
};

struct AmazonConfig {
    std::string appId;
    std::string bannerMobile;
    std::string bannerTablet;
    std::string interstitialStatic;
    std::string interstitialVideo;
    std::string rewarded;
    std::string mrec;
    void Serialize(engine::Fields& f);
};

struct AppMarketConfig {
    std::string plinquoGameId;
    std::string plinquoServerUrl;  // the makers' configuration server; empty: no server reachable
    std::string plinquoAppToken;   // the platform access token; a secret
    std::string adjustAppToken;
    std::string admobAppId;
    ApplovinConfig applovin;
    AmazonConfig amazon;
    void Serialize(engine::Fields& f);
};

struct AppMarketAndroidConfig {
    AppMarketConfig googlePlay;
    AppMarketConfig amazonStore;
    void Serialize(engine::Fields& f);
};

struct AppRegistryConfig {
    AppConfig app;
    FirebaseConfig firebase;
    FacebookConfig facebook;
    AppMarketAndroidConfig android;
    AppMarketConfig ios;
    void Serialize(engine::Fields& f);
};

struct AppRegistrySettings {
    int64_t version = 0;
    AppRegistryConfig config;
    void Serialize(engine::Fields& f);
};

class PlinquoConfig {
public:
    // The game's id on the makers' platform: Ombrakit::CurrentAppMarketConfig().plinquoGameId.
    static const std::string& gameId();
};

}  // namespace kit
