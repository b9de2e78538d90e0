#pragma once
// One destination of the kit's log lines. Lines arrive formatted ("[origin] message").
#include <exception>
#include <string>

namespace kit {

class ILoggerOutput {
public:
    virtual ~ILoggerOutput() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message, const std::exception* exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace kit
