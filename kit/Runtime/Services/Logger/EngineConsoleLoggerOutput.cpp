#include "kit/Runtime/Services/Logger/EngineConsoleLoggerOutput.h"

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/engine/Debug.h"

namespace kit {

namespace {
bool ShowsInfo() {
    return !Ombrakit::Initialized() || Plinquo::debugDevice();
}
}  // namespace

void EngineConsoleLoggerOutput::Log(const std::string& message) {
    if (ShowsInfo()) engine::Debug::Log(message);
}

void EngineConsoleLoggerOutput::LogWarning(const std::string& message) {
    if (ShowsInfo()) engine::Debug::LogWarning(message);
}

// The exception goes to the crash reporter and analytics outputs; the console line is the message alone.
void EngineConsoleLoggerOutput::LogError(const std::string& message, const std::exception*) {
    engine::Debug::LogError(message);
}

}  // namespace kit
