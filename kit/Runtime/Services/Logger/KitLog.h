#pragma once
// The kit's log lines, "[" + origin + "] " + message, written to the engine log. An error that
// comes with an exception carries the exception's type and message as the line's stack text, so
// the line itself stays the fixed text.
#include <exception>
#include <string>

namespace kit {

class KitLog {
public:
    static std::string Line(const std::string& origin, const std::string& message);

    static void Log(const std::string& origin, const std::string& message);
    static void LogWarning(const std::string& origin, const std::string& message);
    static void LogError(const std::string& origin, const std::string& message,
                         const std::exception* error = nullptr);
};

}  // namespace kit
