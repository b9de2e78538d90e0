#pragma once

namespace kit {

class TimeUtils {
public:
    static constexpr const char* LoggerOrigin = "TimeUtils";
    // Seconds since the process started, from the kit's Android helper; 0 (logged) when the call
    // fails.
    static float GetSecondsSinceProcessStarted();
};

}  // namespace kit
