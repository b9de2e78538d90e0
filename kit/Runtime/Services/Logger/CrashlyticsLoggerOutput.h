#pragma once
// The crash reporter: an error with an exception records the exception (not the line); an error
// without one goes to the reporter's log; custom keys are set on it. Info and warning lines are
// not sent. Custom keys may come from a worker thread: the SDK is bound at construction, on the
// main thread.
#include "kit/Runtime/Services/Logger/ILoggerOutput.h"
#include "platform/firebase/FirebaseSdk.h"

namespace kit {

class CrashlyticsLoggerOutput : public ILoggerOutput {
public:
    CrashlyticsLoggerOutput() : sdk_(firebase::FirebaseSdk::Current()) {}

    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string& message, const std::exception* exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

private:
    firebase::FirebaseSdk& sdk_;
};

}  // namespace kit
