/*
 * Converts the impression log to JSON and back, delegating each entry to Impression and keeping
 * the order of the list. Absent members leave the defaults in place, while malformed ones raise an
 * exception.
 */
#include "game/Services/Ads/ImpressionLog.h"

#include <stdexcept>

#include "platform/engine/JsonNumber.h"

namespace game {

nlohmann::ordered_json ImpressionLog::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["firstStartTimestamp"] = firstStartTimestamp;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Impression& i : impressions) list.push_back(i.ToJson());
    j["impressions"] = std::move(list);
    j["registeredEvents"] = registeredEvents;
    return j;
}

ImpressionLog ImpressionLog::FromJson(const nlohmann::json& j) {
    ImpressionLog log;
    log.firstStartTimestamp = engine::JsonNumberOr<int>(j, "firstStartTimestamp", log.firstStartTimestamp);
    if (auto it = j.find("impressions"); it != j.end()) {
        if (!it->is_array()) throw std::runtime_error("\"impressions\" is not an array");
        // An entry that Impression::FromJson rejects aborts the whole load; no partial log is
        // returned.
        for (const auto& item : *it) log.impressions.push_back(Impression::FromJson(item));
    }
    // An absent list stays empty, but one that is not an array of strings makes the conversion
    // throw.
    if (auto it = j.find("registeredEvents"); it != j.end())
        log.registeredEvents = it->get<std::vector<std::string>>();
    return log;
}

}  // namespace game
