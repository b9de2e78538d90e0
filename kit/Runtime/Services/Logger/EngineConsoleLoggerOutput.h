#pragma once
// The engine console: info and warning lines while the kit boots (and always on a debug device),
// error lines always. An error's exception goes into the line's stack text, as "Type: message",
// so the line itself stays the fixed text.
#include "kit/Runtime/Services/Logger/ILoggerOutput.h"

namespace kit {

class EngineConsoleLoggerOutput : public ILoggerOutput {
public:
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message, const std::exception* exception) override;
    void SetCustomKey(const std::string&, const std::string&) override {}

    // The stack text of an error line that carries an exception.
    static std::string Detail(const std::exception& exception);
};

}  // namespace kit
