/*
 * Receives engine log lines through the subscription made in OnEnable and stores them, drops them
 * or hands them to the exception handler, depending on how far the kit has started. Init sets the
 * throttle, levels and handler, then empties the store. The handling_ flag is shared by both paths
 * and shuts out lines that reporting itself logs.
 */
#include "kit/Runtime/Services/Exceptions/OmbrakitExceptionTracker.h"

#include <fmt/format.h>

#include <algorithm>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Exceptions/FirebaseExceptionHandler.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace kit {

void OmbrakitExceptionTracker::OnEnable() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) return;
    logSubscription_ = rt->Log().logMessageReceived.Subscribe(
        [this](const std::string& condition, const std::string& stacktrace, engine::LogType type) {
            ApplicationOnLogMessageReceived(condition, stacktrace, type);
        });
}

void OmbrakitExceptionTracker::OnDisable() {
    logSubscription_.Reset();
}

bool OmbrakitExceptionTracker::Tracks(engine::LogType type) const {
    return std::find(targetTypes_.begin(), targetTypes_.end(), static_cast<int32_t>(type)) !=
           targetTypes_.end();
}

void OmbrakitExceptionTracker::ApplicationOnLogMessageReceived(const std::string& condition,
                                                               const std::string& stacktrace,
                                                               engine::LogType type) {
    // The level is checked before storing too, so unselected lines take no room in the store.
    // Until Init runs, the default levels decide.
    if (handling_ || !Tracks(type)) return;
    const auto now = std::chrono::system_clock::now();
    if (!Ombrakit::Initialized()) {
        storage_.Add({condition, stacktrace, type, now});
        return;
    }
    // The kit can be initialized while no handler has been set; such lines are dropped, not
    // stored.
    if (!exceptionHandler_) return;
    const double unscaled = engine::Time::unscaledTimeAsDouble();
    // Strictly greater: with a timeout of 5 and the last report at 12.0, a line at 17.0 is dropped
    // and one at 17.1 passes. The stamp is set before handling, so a failed report uses up its
    // turn as well.
    if (unscaled - lastEventTimestamp_ > timeout_) {
        lastEventTimestamp_ = unscaled;
        Handle(condition, stacktrace, now);
    }
}

void OmbrakitExceptionTracker::Handle(const std::string& condition, const std::string& stacktrace,
                                      std::chrono::system_clock::time_point time) {
    handling_ = true;
    try {
        exceptionHandler_->HandleError(condition, stacktrace, time);
    } catch (...) {
        // A report that cannot be built is dropped; reporting its failure would report again.
    }
    handling_ = false;
}

void OmbrakitExceptionTracker::Init(int timeout, std::vector<int32_t> logLevels) {
    timeout_ = timeout;
    // A handler that was set earlier is kept.
    if (!exceptionHandler_) exceptionHandler_ = std::make_shared<FirebaseExceptionHandler>();
    targetTypes_ = std::move(logLevels);
    if (storage_.Count() == 0 && storage_.Dropped() == 0) return;
    // Lines go out level by level in the order of logLevels, and arrival order holds only within a
    // level. A level listed twice finds nothing the second time.
    for (int32_t level : targetTypes_)
        for (const auto& e : storage_.Take(static_cast<engine::LogType>(level)))
            Handle(e.Condition, e.Stacktrace, e.Time);
    if (const size_t dropped = storage_.Dropped(); dropped > 0) {
        // Keeps this warning from being reported as an exception when warnings are a selected
        // level.
        handling_ = true;
        Ombrakit::Logger().LogWarning(
            "Ombrakit", fmt::format("{} older exception lines were dropped before the kit started", dropped));
        handling_ = false;
    }
    // Discards lines of levels that were not selected and resets the drop count, so a second Init
    // does not repeat the warning.
    storage_.Clear();
}

void OmbrakitExceptionTracker::Disable() {
    // Unsubscribing first keeps new lines out of the store once it is cleared.
    logSubscription_.Reset();
    storage_.Clear();
    engine::Destroy(this);
}

}  // namespace kit
