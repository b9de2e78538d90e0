#pragma once
// One ad impression as the impression log keeps it.
#include <cstdint>
#include <nlohmann/json.hpp>

namespace game {

class Impression {
public:
    enum class Type { Interstitial = 0, Rewarded = 1 };

    // The most one impression can earn, in dollars: far above any real ad's price, and low
    // enough that any number of impressions sums without overflow.
    static constexpr float MAX_REVENUE = 1000.f;

    Type type = Type::Interstitial;
    int timestamp = 0;  // seconds since 1970-01-01 00:00 UTC
    float cpm = 0;      // revenue in US dollars

    // The revenue in millionths of a dollar: sums of these are exact, so a total of whole cents is
    // not lost to binary fractions (0.10 + 0.05 is 15 cents).
    // Saturates at MAX_REVENUE either way (NaN counts as 0).
    int64_t CpmMicros() const;
    // Finite and within MAX_REVENUE either way.
    static bool IsRevenueInRange(float cpm);

    nlohmann::ordered_json ToJson() const;
    // Missing members keep their defaults; a member of the wrong kind or out of range raises.
    static Impression FromJson(const nlohmann::json& j);
};

const char* ToString(Impression::Type type);

}  // namespace game
