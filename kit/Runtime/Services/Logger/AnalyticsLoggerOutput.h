#pragma once
// Analytics: once the kit is initialized, each error line is tracked as an exception event.
// An error raised while such an event is tracked is not tracked again.
#include "kit/Runtime/Services/Logger/ILoggerOutput.h"

namespace kit {

class AnalyticsLoggerOutput : public ILoggerOutput {
public:
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string& message, const std::exception* exception) override;
    void SetCustomKey(const std::string&, const std::string&) override {}

private:
    bool tracking_ = false;
};

}  // namespace kit
