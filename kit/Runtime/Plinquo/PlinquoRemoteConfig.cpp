/*
 * Fetches the game's configuration in two steps and spreads it over State, the client's state and
 * the text table. RemoteConfigRoutine first loads a local copy, then asks the server for a short
 * answer holding an address and device flags, and downloads the full text from that address.
 * ApplyFullConfig applies the text and caches it for the next start. When a fetch or the applying
 * fails, the local configuration stays or is loaded again, and initialized is set all the same.
 */
#include "kit/Runtime/Plinquo/PlinquoRemoteConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "kit/Runtime/Config/AppRegistrySettings.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Plinquo/PlinquoLocalization.h"
#include "kit/Runtime/Services/Utils/AtomicFile.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/http/HttpClient.h"

namespace kit {

namespace {
ILoggerService& Log() {
    return Ombrakit::Logger();
}

// The lambda takes unsigned char because std::tolower has undefined behaviour for negative values,
// which bytes above 127 become where char is signed.
std::string LowerAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};
// Cuts scheme and host out of an address, both lower-cased and without user part and port: the
// authority "user@Host:8443" gives "host". Text without "://" gives two empty parts, which
// IsAcceptedConfigUrl refuses.
UrlParts Split(const std::string& url) {
    UrlParts p;
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return p;
    p.scheme = LowerAscii(url.substr(0, colon));
    const size_t start = colon + 3;
    std::string authority = url.substr(start, url.find_first_of("/?#", start) - start);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // A bracketed IPv6 host holds colons itself, so it ends at the bracket, not at the first
    // colon. If the closing bracket is missing, npos + 1 wraps to 0 and the host comes out empty.
    if (!authority.empty() && authority.front() == '[') {
        p.host = LowerAscii(authority.substr(0, authority.find(']') + 1));
    } else {
        p.host = LowerAscii(authority.substr(0, authority.find(':')));
    }
    return p;
}

// The address as the log may show it: the query carries device ids and the advertising id.
std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

std::filesystem::path DataPath(const std::string& name) {
    return std::filesystem::path(engine::Application::persistentDataPath()) / name;
}

// The four optional sections fall back to defaults when missing, so nothing of an earlier
// configuration lingers in them. adsConfig is replaced as a whole, which is why country
// adjustments have to come afterwards.
void ApplySections(PlinquoRemoteConfig::State& s, const PlinquoRemoteJSONConfig& c) {
    s.gameSettings = c.game_settings.value_or(PlinquoGameSettings{});
    s.gameInternalSettings = c.internals.value_or(PlinquoGameInternals{});
    s.adsConfig = c.ad_config.value_or(PlinquoAdsConfig{});
    s.adsInternalSettings = c.ad_internals.value_or(PlinquoAdsInternals{});
    s.adsPlacmentSettings = c.ads_placements;
    s.version = c.version;
}

// The reference points into c, so the configuration must outlive its use. A text without
// localization rows throws and ends the load that asked for them.
const std::vector<LocalizationData>& Rows(const PlinquoRemoteJSONConfig& c) {
    if (!c.localization) throw std::runtime_error("Value cannot be null. (Parameter 'localization')");
    return *c.localization;
}
}  // namespace

PlinquoRemoteConfig::State& PlinquoRemoteConfig::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("PlinquoRemoteConfig needs a running engine::Runtime");
    return rt->GetService<State>();
}

void PlinquoRemoteConfig::HandleDeserializationError(const std::string& message) {
    engine::Debug::LogError(message);
}

// Gives the lenient reader: a member of the wrong type is logged and keeps its default. The first
// server answer is read without a handler instead and fails as a whole.
PlinquoJsonReader PlinquoRemoteConfig::jsonSettings() {
    return PlinquoJsonReader(&HandleDeserializationError);
}

// The version is part of the name, so an updated app does not pick up the cache of the version
// before. LoadLocalGameConfig builds the same name by itself; the two must stay alike.
std::string PlinquoRemoteConfig::CacheFileName(const std::string& gameId) {
    return CacheFilePrefix + gameId + "_" + engine::Application::version();
}

std::string PlinquoRemoteConfig::BuildRemoteConfigUrl() {
    const Plinquo::ClientState& c = Plinquo::Client();
    auto e = [](const std::string& v) { return http::Request::EscapeUrl(v); };
    const int requestId = engine::Random::Range(100000000, 900000000);
    return Ombrakit::CurrentAppMarketConfig().plinquoServerUrl + "/configs/version/" +
           e(PlinquoConfig::gameId()) + "/" + e(engine::Application::version()) +
           "?request_id=" + std::to_string(requestId) + "&device_idfa=" + e(c.deviceIDFA) +
           "&device_id=" + e(c.deviceId) + "&bundle_id=" + e(engine::Application::identifier()) +
           "&init_app_ver=" + e(c.firstGameInstallAppVersion.value_or("")) +
           "&init_ts=" + std::to_string(c.firstGameInstallTime) + "&install_store=" + e(c.installStore);
}

// Accepts https on any host. Plain http passes only when the configured server uses http as well
// and the hosts match, so with an https server an http address is refused. Other schemes and
// addresses without a host are refused too.
bool PlinquoRemoteConfig::IsAcceptedConfigUrl(const std::string& url, const std::string& serverBaseUrl) {
    const UrlParts target = Split(url);
    if (target.host.empty()) return false;
    if (target.scheme == "https") return true;
    const UrlParts server = Split(serverBaseUrl);
    return target.scheme == "http" && server.scheme == "http" && target.host == server.host;
}

// The callbacks run before this routine finishes, so callers that await it may capture their own
// locals by reference. An empty body on success reaches onSuccess like any other text;
// RemoteConfigRoutine treats it as a failure.
engine::Routine PlinquoRemoteConfig::GetRemoteConfig(std::string url, bool useAuth,
                                                     std::function<void(std::string)> onSuccess,
                                                     std::function<void(std::string)> onError) {
    http::Request request = http::Request::Get(url);
    request.SetTimeout(RequestTimeout);
    request.maxResponseBytes = MaxAnswerBytes;
    // The app token goes only with requests that ask for it: RemoteConfigRoutine does so for the
    // configured server, not for the address taken from the answer.
    if (useAuth) request.SetHeader("Authorization", "Bearer " + Plinquo::Client().appToken);
    http::RequestHandle handle = http::HttpClient::Current().Send(std::move(request));
    co_await handle.Wait();
    const http::Response& response = handle.GetResponse();
    if (response.IsSuccess()) {
        if (onSuccess) onSuccess(response.body);
    } else {
        if (onError)
            onError("Error while fetching remote config from " + WithoutQuery(url) + ": " + response.error);
    }
}

engine::Routine PlinquoRemoteConfig::RemoteConfigRoutine() {
    const std::string gameId = PlinquoConfig::gameId();
    // Loaded before the first request, so the local settings are in place while the answers are
    // awaited and remain if none arrives.
    LoadLocalGameConfig(gameId, engine::Application::version());

    std::string first;
    // Without a configured server there is nothing to ask: the local configuration stays.
    if (!Ombrakit::CurrentAppMarketConfig().plinquoServerUrl.empty())
        co_await GetRemoteConfig(
            BuildRemoteConfigUrl(), true, [&first](std::string text) { first = std::move(text); },
            [](std::string error) {
                engine::Debug::LogError("[REMOTECONFIG] 1st remote config error: " + error);
            });
    std::optional<RemoteConfigResponse> response;
    if (!first.empty()) {
        nlohmann::json j = engine::JsonText::Parse(first);
        if (j.is_object()) {
            // This reader has no handler, so one member of the wrong type throws and response
            // stays empty; the check below then logs the failure.
            try {
                RemoteConfigResponse r;
                r.Read(PlinquoJsonReader(), j);
                response = std::move(r);
            } catch (const std::exception&) {
            }
        }
    }
    // No server, a failed request, an unreadable record and a record without an address all end
    // here.
    if (!response || response->url.empty()) {
        Log().LogError(LoggerOrigin, "Problem with getting 1st remote config.");
        Current().initialized = true;
        co_return;
    }

    const std::string serverBase = Ombrakit::CurrentAppMarketConfig().plinquoServerUrl;
    std::string full;
    if (IsAcceptedConfigUrl(response->url, serverBase)) {
        co_await GetRemoteConfig(
            response->url, false, [&full](std::string text) { full = std::move(text); },
            [](std::string error) {
                engine::Debug::LogError("[REMOTECONFIG] 2nd remote config error: " + error);
            });
    } else {
        engine::Debug::LogError("[REMOTECONFIG] 2nd remote config error: address refused: " +
                                WithoutQuery(response->url));
    }
    // Empty alike after a refused address, a failed request or an empty body.
    if (full.empty()) {
        Log().LogError(LoggerOrigin, "Problem with getting 2nd remote config.");
        Current().initialized = true;
        co_return;
    }

    try {
        ApplyFullConfig(full, *response, gameId);
    } catch (const std::exception& e) {
        // ApplyFullConfig may have changed part of the state before it threw, so the local
        // configuration is loaded over it again.
        LoadLocalGameConfig(gameId, engine::Application::version());
        Log().LogError(LoggerOrigin, std::string("RemoteConfigRoutine serialization exception: ") + e.what(),
                       &e);
    }
    Current().initialized = true;
}

// Order matters: parsing and the checks that throw come before EmbedConfig, so a text that fails
// them is not cached, and the reload in RemoteConfigRoutine finds the earlier cache or the
// built-in copy.
void PlinquoRemoteConfig::ApplyFullConfig(const std::string& text, const RemoteConfigResponse& first,
                                          const std::string& gameId) {
    State& s = Current();
    Plinquo::ClientState& client = Plinquo::Client();
    PlinquoRemoteJSONConfig config =
        PlinquoRemoteJSONConfig::Parse(text, jsonSettings(), WithoutQuery(first.url));
    s.remoteJsonConfig = config;
    PlinquoLocalization::Setup(Rows(config));
    client.remoteConfig = config.game_config;
    // Must come before UpdateCountryTimeSettings, which writes into the adsConfig set here.
    ApplySections(s, config);
    s.debug = first.debug;
    s.mediation_debugger = first.mediation_debugger;
    s.gdpr = first.gdpr;
    s.country = first.country;
    s.countryCode = first.country_code;
    client.debugDevice = s.debug;
    client.mediationDebugger = s.mediation_debugger;
    // ApplySections has already put defaults in place of a missing ad_config; the throw still
    // rejects the whole text and sends the caller back to the local configuration.
    if (!config.ad_config)
        throw std::runtime_error("Object reference not set to an instance of an object (ad_config)");
    UpdateCountryTimeSettings(config.ad_config->additional_time_settings, s.country);
    // Without this member the client keeps the JSON it had.
    if (config.gameConfigJson) client.remoteConfigJson = config.gameConfigJson;
    // The raw text is stored, not the parsed record, so the next start parses just what was
    // received.
    EmbedConfig(text, gameId);
    client.isLocalConfig = false;
}

// Tries the cache file first, then the built-in asset of the same name, and applies the first that
// parses. With no cache and no asset it returns without a log line and leaves the state untouched.
// Standard exceptions are logged here and do not reach the caller.
void PlinquoRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& version) {
    const std::string name = CacheFilePrefix + gameId + "_" + version;
    State& s = Current();
    Plinquo::ClientState& client = Plinquo::Client();
    std::string text;
    std::optional<PlinquoRemoteJSONConfig> config;
    // A cache that cannot be read or parsed gives way to the built-in configuration; the next good
    // fetch overwrites it.
    try {
        const std::filesystem::path cache = DataPath(name);
        if (std::filesystem::exists(cache)) {
            text = AtomicFile::Read(cache);
            // An empty cache file leaves config unset, so the built-in copy is used, just as when
            // the file is absent.
            if (!text.empty()) config = PlinquoRemoteJSONConfig::Parse(text, jsonSettings(), name);
        }
    } catch (const std::exception& e) {
        Log().LogError(LoggerOrigin, std::string("LoadLocalGameConfig exception: ") + e.what(), &e);
        // Without this, the unusable cache text would still be there when no asset exists, and
        // would be parsed again below as if it were the built-in one.
        text.clear();
    }
    try {
        if (!config) {
            if (const auto* asset = engine::Resources::Load<engine::TextAsset>(name)) text = asset->text;
            if (text.empty()) return;
            config = PlinquoRemoteJSONConfig::Parse(text, jsonSettings(), "Resources/" + name);
        }
        s.remoteJsonConfig = *config;
        client.remoteConfig = config->game_config;
        // The flags come from State, not from the text: its initial values on a first load, or
        // those of the first answer when ApplyFullConfig failed after setting them.
        client.debugDevice = s.debug;
        client.mediationDebugger = s.mediation_debugger;
        // Throws when the rows are missing; the sections and isLocalConfig below then keep their
        // former values, while the assignments above stand.
        PlinquoLocalization::Setup(Rows(*config));
        ApplySections(s, *config);
        client.isLocalConfig = true;
        if (config->gameConfigJson) client.remoteConfigJson = config->gameConfigJson;
        Log().Log(LoggerOrigin, "Local config loaded");
    } catch (const std::exception& e) {
        Log().LogError(LoggerOrigin, std::string("LoadLocalGameConfig Resources exception: ") + e.what(), &e);
    }
}

void PlinquoRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
    AtomicFile::Write(DataPath(CacheFileName(gameId)), jsonString);
}

// The first tier listing the country wins, with "US" matching "us", and only the values that tier
// holds are changed. If adsConfig has after_start 30 and between_interstitial 40, and the tier
// gives only between_interstitial 60, the result is 30 and 60.
void PlinquoRemoteConfig::UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                    const std::string& country) {
    // With nothing to match, adsConfig and statusOfAdsTimeConfig stay as they were, as they do
    // when no tier lists the country.
    if (!settings || !settings->countries || settings->countries->empty() || country.empty()) return;
    State& s = Current();
    const std::string wanted = LowerAscii(country);
    for (const CountryTier& tier : *settings->countries) {
        // A tier without a country list throws and so makes ApplyFullConfig fail; tiers behind the
        // matching one are not looked at.
        if (!tier.countries) throw std::runtime_error("Value cannot be null. (Parameter 'countries')");
        const bool listed = std::any_of(tier.countries->begin(), tier.countries->end(),
                                        [&wanted](const std::string& c) { return LowerAscii(c) == wanted; });
        if (!listed) continue;
        if (tier.after_first_start) s.adsConfig.after_first_start = *tier.after_first_start;
        if (tier.after_start) s.adsConfig.after_start = *tier.after_start;
        if (tier.after_rewarded) s.adsConfig.after_rewarded = *tier.after_rewarded;
        if (tier.between_interstitial) s.adsConfig.between_interstitial = *tier.between_interstitial;
        s.statusOfAdsTimeConfig = tier.id;
        return;
    }
}

}  // namespace kit
