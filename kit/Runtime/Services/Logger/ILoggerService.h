#pragma once
// The kit's logger: every component logs with its own origin word; lines are "[" + origin + "] "
// + message. Custom keys are kept and replayed to outputs added later.
#include <exception>
#include <memory>
#include <string>

#include "kit/Runtime/Services/Logger/ILoggerOutput.h"

namespace kit {

class ILoggerService {
public:
    virtual ~ILoggerService() = default;
    virtual void Log(const std::string& origin, const std::string& message) = 0;
    virtual void LogWarning(const std::string& origin, const std::string& message) = 0;
    virtual void LogError(const std::string& origin, const std::string& message,
                          const std::exception* exception = nullptr) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void AddOutput(std::shared_ptr<ILoggerOutput> output) = 0;
};

}  // namespace kit
