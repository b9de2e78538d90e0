#include "game/Services/Ads/Impression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Errors.h"
#include "platform/engine/JsonNumber.h"

namespace game {

bool Impression::IsRevenueInRange(float cpm) {
    return std::isfinite(cpm) && std::fabs(cpm) <= MAX_REVENUE;
}

int64_t Impression::CpmMicros() const {
    // Rounding a value beyond the 64-bit range is undefined: clamp first (only a revenue refused
    // by IsRevenueInRange gets there).
    const double micros = static_cast<double>(cpm) * 1e6;
    if (std::isnan(micros)) return 0;
    constexpr double LIMIT = static_cast<double>(MAX_REVENUE) * 1e6;
    return std::llround(std::clamp(micros, -LIMIT, LIMIT));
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
    i.type = static_cast<Type>(engine::JsonNumberOr<int>(j, "type", static_cast<int>(i.type)));
    i.timestamp = engine::JsonNumberOr<int>(j, "timestamp", i.timestamp);
    i.cpm = engine::JsonNumberOr<float>(j, "cpm", i.cpm);
    if (!IsRevenueInRange(i.cpm))
        throw engine::FormatException(fmt::format("\"cpm\": revenue out of range ({})", i.cpm));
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
