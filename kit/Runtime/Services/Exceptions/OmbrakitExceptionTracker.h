#pragma once
// Listens to the engine's log and, once enabled, sends throttled exception reports: at most one
// per `timeout` seconds of unscaled time (none before the first `timeout` seconds), for the
// selected log levels only. Lines that arrive before the kit is initialized are kept (the newest,
// within the store's bounds) and sent (unthrottled) by Init, which also says how many were dropped.
//
// A report never reports itself: lines logged while a report is built or sent (its own failure
// included) are ignored, and the report's time is taken before it is handled.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kit/Runtime/Services/Exceptions/ExceptionStorage.h"
#include "kit/Runtime/Services/Exceptions/IExceptionHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace kit {

class OmbrakitExceptionTracker : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "OmbrakitExceptionTracker";

    void Init(int timeout, std::vector<int32_t> logLevels);
    void Disable();

    // Tests: a handler in place of the Firebase one.
    void SetHandlerForTesting(std::shared_ptr<IExceptionHandler> handler) {
        exceptionHandler_ = std::move(handler);
    }
    const ExceptionStorage& Storage() const { return storage_; }

    void ApplicationOnLogMessageReceived(const std::string& condition, const std::string& stacktrace,
                                         engine::LogType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Tracks(engine::LogType type) const;
    void Handle(const std::string& condition, const std::string& stacktrace,
                std::chrono::system_clock::time_point time);

    int timeout_ = 0;
    double lastEventTimestamp_ = 0;
    ExceptionStorage storage_;
    std::shared_ptr<IExceptionHandler> exceptionHandler_;
    std::vector<int32_t> targetTypes_{0, 1, 4};
    bool handling_ = false;
    engine::Subscription logSubscription_;
};

}  // namespace kit
