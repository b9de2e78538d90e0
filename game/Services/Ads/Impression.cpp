#include "game/Services/Ads/Impression.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace game {

int64_t Impression::CpmMicros() const {
    return std::llround(static_cast<double>(cpm) * 1e6);
}

nlohmann::ordered_json Impression::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["type"] = static_cast<int>(type);
    j["timestamp"] = timestamp;
    // The float's shortest text, so 0.1 is written as 0.1 and not as its double widening.
    j["cpm"] = std::stod(fmt::format("{}", cpm));
    return j;
}

Impression Impression::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("an impression is not an object");
    Impression i;
    if (auto it = j.find("type"); it != j.end()) i.type = static_cast<Type>(it->get<int>());
    if (auto it = j.find("timestamp"); it != j.end()) i.timestamp = it->get<int>();
    if (auto it = j.find("cpm"); it != j.end()) i.cpm = it->get<float>();
    return i;
}

const char* ToString(Impression::Type type) {
    switch (type) {
        case Impression::Type::Interstitial:
            return "Interstitial";
        case Impression::Type::Rewarded:
            return "Rewarded";
    }
    return "";
}

}  // namespace game
