#pragma once

namespace kit {

// Starts the kit's ANR watchdog class and logs what it answers.
class AnrWatchdog {
public:
    static constexpr const char* LoggerOrigin = "Watchdog";
    static void Initialize(int timeout);
};

}  // namespace kit
