#pragma once
// The platform configuration's records: the first answer of the configuration server and the full
// configuration with its sections, each member at its default when the text lacks it.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "kit/Runtime/Config/RemoteGameConfig.h"
#include "kit/Runtime/Plinquo/PlinquoJsonReader.h"

namespace kit {

struct RemoteConfigResponse {
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    std::string country_code;
    std::string url;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j);
};

struct PlinquoGameSettings {
    std::string facebook_id, facebook_name, facebook_client_token, ga_key, ga_secret, admob_id, adjust_id,
        adjust_level_end_token;
    int32_t adjust_level_end = -1;
    std::optional<std::vector<std::string>> adjust_level_end_tokens;
    int32_t firebase_level_end = -1;
    int32_t notification_level_show = 0;
    std::string nimbraq_schema, nimbraq_host, nimbraq_port, nimbraq_key;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j);
};

struct PlinquoGameInternals {
    bool gdpr_enabled = false;
    bool offline_time_enabled = false;
    bool banner_enabled = true, interstitial_enabled = true, rewarded_enabled = true,
         notification_enabled = true, firebase_ads_events_enabled = true;
    bool use_banner_version_settings = false, appharbr_enabled = false, events_disable_all = false,
         events_disable_custom = false, use_appharbr_version_settings = false;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j);
};

// The four pacing values a country tier or a campaign may override.
struct IAdsTimeSettings {
    std::optional<int32_t> after_first_start, after_start, after_rewarded, between_interstitial;
    void ReadTimes(const PlinquoJsonReader& r, const nlohmann::json& j, const std::string& path);
};

struct CountryTier : IAdsTimeSettings {
    std::string id;
    std::optional<std::vector<std::string>> countries;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j, const std::string& path);
};

struct Campaign {
    std::map<std::string, nlohmann::json> TimeData;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j, const std::string& path);
};

struct AdsAdditionalSettings {
    std::optional<std::vector<CountryTier>> countries;
    std::optional<std::vector<Campaign>> campaigns;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j);
};

struct PlinquoAdsConfig {
    int32_t after_start = 30;
    int32_t between_interstitial = 35;
    std::optional<std::vector<int32_t>> between_interstitial_array;
    int32_t after_rewarded = 45;
    int32_t after_first_start = 0;
    std::optional<AdsAdditionalSettings> additional_time_settings;
    bool test_ads = false;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j);
};

struct PlinquoAdsInternals {
    std::string amazon_app_id, amazon_banner_id, amazon_banner_tablet_id, amazon_interstital_id,
        amazon_rewarded_id;
    int32_t appharbr_inter_ad_time_limit = 30;
    std::string banner_id, interstitial_id, rewarded_id;
    bool appharbr_enabled = false, appharbr_interstitial_watch = false, appharbr_rewarded_watch = false,
         appharbr_banner_watch = false;
    bool banner_enabled = true;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j);
};

struct PlinquoAdsPlacments {
    std::string placement, status, type;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j, const std::string& path);
};

struct LocalizationData {
    std::string code, ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;
    void Read(const PlinquoJsonReader& r, const nlohmann::json& j, const std::string& path);
};

struct PlinquoRemoteJSONConfig {
    std::shared_ptr<RemoteGameConfig> game_config;  // null when the text has no game_config
    std::optional<PlinquoGameSettings> game_settings;
    std::optional<PlinquoGameInternals> internals;
    std::optional<PlinquoAdsConfig> ad_config;
    std::optional<PlinquoAdsInternals> ad_internals;
    std::optional<std::vector<PlinquoAdsPlacments>> ads_placements;
    std::optional<std::vector<LocalizationData>> localization;
    std::string version;
    // The game_config member's JSON text, when there is one.
    std::optional<std::string> gameConfigJson;

    // Raises std::runtime_error when the text is not a JSON object, nests deeper than
    // engine::JsonText::MaxDepth (or, without a member-error handler, when a member does not
    // convert). `source` (the cache file, the address) leads the message of a text that cannot be read.
    static PlinquoRemoteJSONConfig Parse(const std::string& text, const PlinquoJsonReader& r,
                                         const std::string& source = {});
};

}  // namespace kit
