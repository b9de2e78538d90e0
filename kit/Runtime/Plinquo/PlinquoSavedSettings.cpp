/*
 * Converts the saved settings record to JSON text and back. The two methods share their key names,
 * so a member added or renamed in one must be changed in the other to survive a restart. Reading
 * tolerates missing members but rejects the whole record when one has the wrong type.
 */
#include "kit/Runtime/Plinquo/PlinquoSavedSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/JsonText.h"
#include "platform/engine/JsonValue.h"

namespace kit {

std::string PlinquoSavedSettings::ToJson() const {
    // The ordered variant writes keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json j;
    j["deviceId"] = deviceId;
    j["source"] = source;
    j["campaign"] = campaign;
    j["creative"] = creative;
    j["tracker"] = tracker;
    j["externalDeviceId"] = externalDeviceId;
    j["sourceAppId"] = sourceAppId;
    j["level"] = level;
    j["stage"] = stage;
    j["trackingPopupShown"] = trackingPopupShown;
    return j.dump();
}

std::optional<PlinquoSavedSettings> PlinquoSavedSettings::FromJson(const std::string& text) {
    nlohmann::json j = engine::JsonText::ParseOrThrow(text, "The saved settings");
    if (j.is_null()) return std::nullopt;
    if (!j.is_object()) throw std::runtime_error("the settings are not a JSON object");
    PlinquoSavedSettings s;
    auto read = [&j](const char* name, auto& value) {
        auto it = j.find(name);
        // A missing or null member keeps its default, so a text without "level" reads as level 0.
        if (it == j.end() || it->is_null()) return;
        try {
            value = engine::JsonValue<std::decay_t<decltype(value)>>(*it);
        } catch (const std::exception& e) {
            // Raised again with the key in front, since the conversion's own message need not say
            // which member failed.
            throw std::runtime_error(std::string("\"") + name + "\": " + e.what());
        }
    };
    read("deviceId", s.deviceId);
    read("source", s.source);
    read("campaign", s.campaign);
    read("creative", s.creative);
    read("tracker", s.tracker);
    read("externalDeviceId", s.externalDeviceId);
    read("sourceAppId", s.sourceAppId);
    read("level", s.level);
    read("stage", s.stage);
    read("trackingPopupShown", s.trackingPopupShown);
    return s;
}

}  // namespace kit
