#include "kit/Runtime/Services/Logger/EngineConsoleLoggerOutput.h"

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/engine/Debug.h"

namespace kit {

namespace {
bool ShowsInfo() { return !Ombrakit::Initialized() || Plinquo::debugDevice(); }
}  // namespace

std::string EngineConsoleLoggerOutput::Detail(const std::exception& exception) {
    return engine::Debug::ExceptionTypeName(exception) + ": " + exception.what();
}

void EngineConsoleLoggerOutput::Log(const std::string& message) {
    if (ShowsInfo()) engine::Debug::Log(message);
}

void EngineConsoleLoggerOutput::LogWarning(const std::string& message) {
    if (ShowsInfo()) engine::Debug::LogWarning(message);
}

void EngineConsoleLoggerOutput::LogError(const std::string& message, const std::exception* exception) {
    if (!exception) {
        engine::Debug::LogError(message);
    } else if (engine::LogSink* sink = engine::Debug::Sink()) {
        sink->Write(engine::LogType::Error, message, Detail(*exception));
    } else {
        engine::Debug::LogError(message + "\n" + Detail(*exception));
    }
}

}  // namespace kit
