#pragma once
// The ad impression log as one record: the whole content of its data file.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Services/Ads/Impression.h"

namespace game {

class ImpressionLog {
public:
    int firstStartTimestamp = 0;  // seconds since 1970-01-01 UTC; 0 until set
    std::vector<Impression> impressions;
    std::vector<std::string> registeredEvents;  // milestone events already sent

    nlohmann::ordered_json ToJson() const;
    // Missing members keep their defaults; a member of the wrong kind or out of range raises.
    static ImpressionLog FromJson(const nlohmann::json& j);
};

}  // namespace game
