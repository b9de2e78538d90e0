/*
 * Formats a line from origin and message and writes it straight to the engine log, without going
 * through the logger service or its outputs.
 */
#include "kit/Runtime/Services/Logger/KitLog.h"

#include <fmt/format.h>

#include <typeindex>

#include "kit/Runtime/Services/Utils/TypeName.h"
#include "platform/engine/Debug.h"

namespace kit {

// Origin "Boot" and message "ready" give "[Boot] ready".
std::string KitLog::Line(const std::string& origin, const std::string& message) {
    return fmt::format("[{}] {}", origin, message);
}

void KitLog::Log(const std::string& origin, const std::string& message) {
    engine::Debug::Log(Line(origin, message));
}

void KitLog::LogWarning(const std::string& origin, const std::string& message) {
    engine::Debug::LogWarning(Line(origin, message));
}

void KitLog::LogError(const std::string& origin, const std::string& message, const std::exception* error) {
    if (!error) {
        engine::Debug::LogError(Line(origin, message));
        return;
    }
    // Dereferencing makes typeid yield the dynamic type, so a std::runtime_error passed as
    // std::exception is still named as itself.
    const std::string detail = fmt::format("{}: {}", TypeName(typeid(*error)), error->what());
    // The sink takes the detail as a separate stack text; without one, it follows on a second line
    // so that it is not lost.
    if (engine::LogSink* sink = engine::Debug::Sink()) {
        sink->Write(engine::LogType::Error, Line(origin, message), detail);
    } else {
        engine::Debug::LogError(Line(origin, message) + "\n" + detail);
    }
}

}  // namespace kit
