/*
 * Holds one compile-time label for log origins and no state.
 */
#pragma once

namespace kit {

class AnalyticsServiceConfig {
public:
    static constexpr const char* LoggerOrigin = "AnalyticsService";
};

}  // namespace kit
