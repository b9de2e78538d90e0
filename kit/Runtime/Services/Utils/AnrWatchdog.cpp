/*
 * Starts the Java watchdog with a timeout, then records the start time as a custom key and in the
 * log. The watchdog's boolean answer decides whether an ANR is logged as an error as well. A
 * std::exception on the way is logged and does not reach the caller.
 */
#include "kit/Runtime/Services/Utils/AnrWatchdog.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <stdexcept>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Utils/TimeUtils.h"
#include "platform/android/AndroidBridge.h"

namespace kit {

void AnrWatchdog::Initialize(int timeout) {
    ILoggerService& logger = Ombrakit::Logger();
    try {
        const bool detected = android::AndroidJavaClass(android::AndroidBridge::WATCHDOG_CLASS)
                                  .CallStatic<bool>("initialize", static_cast<int32_t>(timeout));
        const float t = TimeUtils::GetSecondsSinceProcessStarted();
        logger.SetCustomKey("ANR Watchdog", fmt::format("{0:.2f}", t));
        logger.Log(LoggerOrigin, fmt::format("ANR Watchdog timeout [{0}]", timeout));
        logger.Log(Ombrakit::LoggerOrigin, fmt::format("ANR Watchdog initialized @ {0:.2f}s", t));
        if (detected) {
            // Built but not thrown, only to give the outputs an exception object; it lives just
            // for this block.
            const std::runtime_error anr("ANR");
            logger.LogError(LoggerOrigin, "ANR Detected", &anr);
        }
    } catch (const std::exception& e) {
        logger.LogError(LoggerOrigin, "ANR Watchdog initialization failure", &e);
    }
}

}  // namespace kit
