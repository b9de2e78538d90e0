/*
 * Asks the Android helper class for the process's age in milliseconds and returns it in seconds,
 * so 1500 becomes 1.5.
 */
#include "kit/Runtime/Services/Utils/TimeUtils.h"

#include <cstdint>
#include <exception>

#include "kit/Runtime/Ombrakit.h"
#include "platform/android/AndroidBridge.h"

namespace kit {

float TimeUtils::GetSecondsSinceProcessStarted() {
    try {
        const int64_t ms = android::AndroidJavaClass(android::AndroidBridge::UTILS_CLASS)
                               .CallStatic<int64_t>("getMillisecondsSinceProcessStarted");
        return static_cast<float>(ms) / 1000.f;
    } catch (const std::exception& e) {
        // The failure is logged here and not raised, so a caller cannot tell it from a true 0 by
        // the value.
        Ombrakit::Logger().LogError(LoggerOrigin, std::string("GetProcessStartTime ") + e.what());
        return 0;
    }
}

}  // namespace kit
