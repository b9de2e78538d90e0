/*
 * Forwards errors and custom keys to the crash SDK, choosing the call by whether an exception came
 * along. Both methods use the reference held since construction and look nothing up.
 */
#include "kit/Runtime/Services/Logger/CrashlyticsLoggerOutput.h"

#include "platform/engine/Debug.h"

namespace kit {

void CrashlyticsLoggerOutput::LogError(const std::string& message, const std::exception* exception) {
    if (exception)
        sdk_.CrashlyticsRecordException(engine::Debug::ExceptionTypeName(*exception), exception->what());
    else
        sdk_.CrashlyticsLog(message);
}

void CrashlyticsLoggerOutput::SetCustomKey(const std::string& key, const std::string& value) {
    sdk_.CrashlyticsSetCustomKey(key, value);
}

}  // namespace kit
