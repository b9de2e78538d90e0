#pragma once
// The platform configuration: at start-up the cached (or built-in) one, then a fresh one fetched
// from the makers' configuration server in two requests, applied to the platform client and the
// localisation table and cached for the next start. Process-wide, kept in the engine::Runtime.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/Runtime/Plinquo/PlinquoRemoteJSONConfig.h"
#include "platform/engine/Routine.h"

namespace kit {

class PlinquoRemoteConfig {
public:
    static constexpr const char* LoggerOrigin = "PlinquoRemoteConfig";
    static constexpr float RequestTimeout = 5.0f;  // seconds, each request
    // An answer larger than this is a failed request: nothing the platform sends comes near it.
    static constexpr size_t MaxAnswerBytes = 4u * 1024u * 1024u;
    static constexpr const char* CacheFilePrefix = "GameConfig_";

    struct State {
        PlinquoRemoteJSONConfig remoteJsonConfig;
        PlinquoGameSettings gameSettings;
        PlinquoGameInternals gameInternalSettings;
        PlinquoAdsConfig adsConfig;
        PlinquoAdsInternals adsInternalSettings;
        std::optional<std::vector<PlinquoAdsPlacments>> adsPlacmentSettings;
        std::string version;
        bool debug = false;
        bool mediation_debugger = false;
        bool gdpr = false;
        std::string country;
        std::string countryCode;
        std::string statusOfAdsTimeConfig = "default";
        bool initialized = false;
    };
    static State& Current();
    static const std::string& version() { return Current().version; }
    static bool initialized() { return Current().initialized; }

    // The reader of full configurations: a bad member is logged as an engine error and skipped.
    static PlinquoJsonReader jsonSettings();
    static void HandleDeserializationError(const std::string& message);

    static engine::Routine RemoteConfigRoutine();
    static void LoadLocalGameConfig(const std::string& gameId, const std::string& version);
    static void EmbedConfig(const std::string& jsonString, const std::string& gameId);
    static engine::Routine GetRemoteConfig(std::string url, bool useAuth,
                                           std::function<void(std::string)> onSuccess,
                                           std::function<void(std::string)> onError);
    static std::string BuildRemoteConfigUrl();
    static std::string GetRemoteConfigUrl() { return BuildRemoteConfigUrl(); }
    static void UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                          const std::string& country);
    // Whether the first answer's url may be fetched: https, or, when the configured server is
    // itself plain http, an http address on that server's host.
    static bool IsAcceptedConfigUrl(const std::string& url, const std::string& serverBaseUrl);
    static std::string CacheFileName(const std::string& gameId);

private:
    static void ApplyFullConfig(const std::string& text, const RemoteConfigResponse& first,
                                const std::string& gameId);
};

}  // namespace kit
