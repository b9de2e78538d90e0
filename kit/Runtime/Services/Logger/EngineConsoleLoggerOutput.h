#pragma once
// The engine console: info and warning lines while the kit boots (and always on a debug device),
// error lines always, with the message only (the other outputs carry the exception).
#include "kit/Runtime/Services/Logger/ILoggerOutput.h"

namespace kit {

class EngineConsoleLoggerOutput : public ILoggerOutput {
public:
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message, const std::exception* exception) override;
    void SetCustomKey(const std::string&, const std::string&) override {}
};

}  // namespace kit
