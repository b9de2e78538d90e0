/*
 * Turns the platform configuration's text into its records. PlinquoRemoteJSONConfig::Parse raises
 * for a text it cannot use as a whole, passes the game section to CustomConfigTable and the other
 * sections to the Read of their own record. Those pick members by name through one shared
 * PlinquoJsonReader and give it the JSON path of the object at hand, so a bad member can be
 * reported with its place. RemoteConfigResponse is read separately and takes no part in Parse.
 */
#include "kit/Runtime/Plinquo/PlinquoRemoteJSONConfig.h"

#include <stdexcept>

#include "kit/Runtime/Services/Data/CustomConfigTable.h"
#include "platform/engine/JsonText.h"

namespace kit {

namespace {
// The field's name doubles as the JSON key, so renaming a field changes what is looked up:
// amazon_interstital_id is found under exactly that spelling. It expects r, j and path to be in
// scope where it is used.
#define ZB_READ(member) r.Read(j, #member, member, path)

// Keeps an absent list apart from an empty one: none when the reader yields no array, an empty
// vector for [].
template <typename T>
std::optional<std::vector<T>> ReadList(const PlinquoJsonReader& r, const nlohmann::json& j, const char* name,
                                       const std::string& path) {
    const nlohmann::json* a = r.Array(j, name, path);
    if (!a) return std::nullopt;
    std::vector<T> out;
    for (size_t i = 0; i < a->size(); ++i) {
        // The index is the position in the source array, skipped items included: the third element
        // of localization is "$.localization[2]" even when the first one was dropped.
        const std::string itemPath = path + "." + name + "[" + std::to_string(i) + "]";
        const nlohmann::json& item = (*a)[i];
        if (!item.is_object()) {
            // When Fail returns instead of raising, only this item is left out and the rest of the
            // list is still read.
            r.Fail(itemPath, "expected an object");
            continue;
        }
        // Starts from the record's defaults, so an object that lacks some keys still gives an
        // entry.
        T t;
        t.Read(r, item, itemPath);
        out.push_back(std::move(t));
    }
    return out;
}
}  // namespace

void RemoteConfigResponse::Read(const PlinquoJsonReader& r, const nlohmann::json& j) {
    const std::string path = "$";
    ZB_READ(version);
    ZB_READ(debug);
    ZB_READ(mediation_debugger);
    ZB_READ(gdpr);
    ZB_READ(country);
    ZB_READ(country_code);
    ZB_READ(url);
}

void PlinquoGameSettings::Read(const PlinquoJsonReader& r, const nlohmann::json& j) {
    // Written out because this section occurs only once, at a fixed place. It has to agree with
    // the key Parse uses, or error messages point to the wrong member.
    const std::string path = "$.game_settings";
    ZB_READ(facebook_id);
    ZB_READ(facebook_name);
    ZB_READ(facebook_client_token);
    ZB_READ(ga_key);
    ZB_READ(ga_secret);
    ZB_READ(admob_id);
    ZB_READ(adjust_id);
    ZB_READ(adjust_level_end_token);
    ZB_READ(adjust_level_end);
    ZB_READ(adjust_level_end_tokens);
    ZB_READ(firebase_level_end);
    ZB_READ(notification_level_show);
    ZB_READ(nimbraq_schema);
    ZB_READ(nimbraq_host);
    ZB_READ(nimbraq_port);
    ZB_READ(nimbraq_key);
}

void PlinquoGameInternals::Read(const PlinquoJsonReader& r, const nlohmann::json& j) {
    const std::string path = "$.internals";
    ZB_READ(gdpr_enabled);
    ZB_READ(offline_time_enabled);
    ZB_READ(banner_enabled);
    ZB_READ(interstitial_enabled);
    ZB_READ(rewarded_enabled);
    ZB_READ(notification_enabled);
    ZB_READ(firebase_ads_events_enabled);
    ZB_READ(use_banner_version_settings);
    ZB_READ(appharbr_enabled);
    ZB_READ(events_disable_all);
    ZB_READ(events_disable_custom);
    ZB_READ(use_appharbr_version_settings);
}

// Takes the caller's path because the four times lie directly in the tier's own object, beside id
// and countries, not in a nested one. A time the tier leaves out stays empty, which differs from a
// time of 0.
void IAdsTimeSettings::ReadTimes(const PlinquoJsonReader& r, const nlohmann::json& j,
                                 const std::string& path) {
    ZB_READ(after_first_start);
    ZB_READ(after_start);
    ZB_READ(after_rewarded);
    ZB_READ(between_interstitial);
}

void CountryTier::Read(const PlinquoJsonReader& r, const nlohmann::json& j, const std::string& path) {
    ZB_READ(id);
    ZB_READ(countries);
    ReadTimes(r, j, path);
}

void Campaign::Read(const PlinquoJsonReader& r, const nlohmann::json& j, const std::string& path) {
    ZB_READ(TimeData);
}

void AdsAdditionalSettings::Read(const PlinquoJsonReader& r, const nlohmann::json& j) {
    const std::string path = "$.ad_config.additional_time_settings";
    // Each list may be missing by itself; a missing one is none, not an empty vector.
    countries = ReadList<CountryTier>(r, j, "countries", path);
    campaigns = ReadList<Campaign>(r, j, "campaigns", path);
}

void PlinquoAdsConfig::Read(const PlinquoJsonReader& r, const nlohmann::json& j) {
    const std::string path = "$.ad_config";
    ZB_READ(after_start);
    ZB_READ(between_interstitial);
    ZB_READ(between_interstitial_array);
    ZB_READ(after_rewarded);
    ZB_READ(after_first_start);
    // The optional is filled only when the object exists, so {} gives an engaged record with both
    // lists empty of value, while a missing key leaves none.
    if (const nlohmann::json* s = r.Object(j, "additional_time_settings", path)) {
        additional_time_settings.emplace();
        additional_time_settings->Read(r, *s);
    }
    ZB_READ(test_ads);
}

void PlinquoAdsInternals::Read(const PlinquoJsonReader& r, const nlohmann::json& j) {
    const std::string path = "$.ad_internals";
    ZB_READ(amazon_app_id);
    ZB_READ(amazon_banner_id);
    ZB_READ(amazon_banner_tablet_id);
    ZB_READ(amazon_interstital_id);
    ZB_READ(amazon_rewarded_id);
    ZB_READ(appharbr_inter_ad_time_limit);
    ZB_READ(banner_id);
    ZB_READ(interstitial_id);
    ZB_READ(rewarded_id);
    ZB_READ(appharbr_enabled);
    ZB_READ(appharbr_interstitial_watch);
    ZB_READ(appharbr_rewarded_watch);
    ZB_READ(appharbr_banner_watch);
    ZB_READ(banner_enabled);
}

void PlinquoAdsPlacments::Read(const PlinquoJsonReader& r, const nlohmann::json& j, const std::string& path) {
    ZB_READ(placement);
    ZB_READ(status);
    ZB_READ(type);
}

void LocalizationData::Read(const PlinquoJsonReader& r, const nlohmann::json& j, const std::string& path) {
    ZB_READ(code);
    ZB_READ(ar);
    ZB_READ(de);
    ZB_READ(en);
    ZB_READ(fr);
    ZB_READ(hi);
    ZB_READ(it);
    ZB_READ(jp);
    ZB_READ(ko);
    ZB_READ(pt);
    ZB_READ(ru);
    ZB_READ(sp);
    ZB_READ(tr);
    ZB_READ(zh);
}

#undef ZB_READ

PlinquoRemoteJSONConfig PlinquoRemoteJSONConfig::Parse(const std::string& text, const PlinquoJsonReader& r,
                                                       const std::string& source) {
    // Prefix for the errors raised here: a source of "a.json" gives "a.json: The configuration is
    // not a JSON object", an empty source gives the bare message.
    const std::string from = source.empty() ? std::string() : source + ": ";
    // Refused before anything below recurses over it (the game section is dumped whole).
    if (engine::JsonText::TooDeep(text))
        throw std::runtime_error(from + "The configuration is nested deeper than " +
                                 std::to_string(engine::JsonText::MaxDepth) + " levels");
    nlohmann::json j = engine::JsonText::Parse(text);
    // Bad syntax comes back as a discarded value rather than an exception, so it has to be tested
    // before the value is used.
    if (j.is_discarded())
        throw std::runtime_error(from + "Unexpected character encountered while parsing value");
    if (!j.is_object()) throw std::runtime_error(from + "The configuration is not a JSON object");
    PlinquoRemoteJSONConfig c;
    const std::string path = "$";
    // Tests only that the key exists: an explicit null counts as present and makes gameConfigJson
    // the text "null".
    if (auto it = j.find("game_config"); it != j.end()) {
        // Serialised again from the parsed value, so spacing and key order may differ from the
        // received text. The same string is what the table parser reads next, which keeps the two
        // results in step.
        c.gameConfigJson = it->dump();
        // The cast yields null when the table returned is not a RemoteGameConfig, so game_config
        // can be null while gameConfigJson is set.
        c.game_config = std::dynamic_pointer_cast<RemoteGameConfig>(CustomConfigTable::Parse(
            *c.gameConfigJson, [] { return std::make_shared<RemoteGameConfig>(); }, "RemoteGameConfig",
            true));
    }
    // emplace creates the section with its defaults before reading over them: an ad_config of
    // {"after_start": 10} gives after_start 10 and keeps between_interstitial at 35. A missing
    // section stays none, so callers can tell it from one full of defaults.
    if (const nlohmann::json* s = r.Object(j, "game_settings", path)) c.game_settings.emplace().Read(r, *s);
    if (const nlohmann::json* s = r.Object(j, "internals", path)) c.internals.emplace().Read(r, *s);
    if (const nlohmann::json* s = r.Object(j, "ad_config", path)) c.ad_config.emplace().Read(r, *s);
    if (const nlohmann::json* s = r.Object(j, "ad_internals", path)) c.ad_internals.emplace().Read(r, *s);
    c.ads_placements = ReadList<PlinquoAdsPlacments>(r, j, "ads_placements", path);
    c.localization = ReadList<LocalizationData>(r, j, "localization", path);
    r.Read(j, "version", c.version, path);
    return c;
}

}  // namespace kit
