#pragma once
// Time and event sending for the ad impression log. Events go to Firebase Analytics (when it is
// ready) and to the platform client.
#include <functional>
#include <string>
#include <vector>

namespace game {

class ImpressionHelper {
public:
    static constexpr const char* PARAM_VALUE = "value";
    static constexpr const char* PARAM_CURRENCY = "currency";

    // The current UTC time in whole seconds since 1970, halves rounded to even.
    static int CurrentTimestamp();
    // Replaces the system clock (seconds since 1970 UTC) for this runtime; null restores it.
    static void SetClock(std::function<double()> utcSeconds);

    static int GetMaxTrackingDays();
    static std::vector<std::string> GetTargetEvents();

    static void TrackEvent(const std::string& eventName);
    static void TrackEventWithValue(const std::string& eventName, double value);
    static void TrackCurrencyEventWithValue(const std::string& eventName, double value,
                                            const std::string& currency);
};

}  // namespace game
