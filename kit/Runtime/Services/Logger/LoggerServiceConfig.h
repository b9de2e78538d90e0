/*
 * Holds one compile-time constant, the string "LoggerService", and no state.
 */
#pragma once

namespace kit {

class LoggerServiceConfig {
public:
    static constexpr const char* LoggerOrigin = "LoggerService";
};

}  // namespace kit
