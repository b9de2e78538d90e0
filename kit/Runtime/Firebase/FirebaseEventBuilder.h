#pragma once
// The fluent builder of one Firebase Analytics event: a name and ordered, typed parameters. Long
// texts are cut to their first 100 UTF-16 code units. Finished events wait in one process-wide
// queue until Firebase has reported itself ready; the queue then goes out, in order, ahead of the
// next event logged.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/Models/AdType.h"
#include "kit/Runtime/Services/Analytics/Models/LevelProgress.h"
#include "platform/firebase/Analytics.h"
#include "platform/mediation/AdInfo.h"

namespace kit {

class FirebaseEventBuilder {
public:
    static constexpr size_t MAX_TEXT_LENGTH = 100;  // UTF-16 code units

    using Value = firebase::ParameterValue;
    using Parameter = firebase::Parameter;
    struct FirebaseEvent {
        std::string Name;
        std::vector<Parameter> Parameters;
    };

    // A new builder; with an extender, what the extender makes of it.
    static FirebaseEventBuilder Handle(std::string eventName, IAnalyticsEvent::IExtender* extender = nullptr);

    // The session context parameters.
    FirebaseEventBuilder& WithContext(const AnalyticsGameContext& gameContext);

    FirebaseEventBuilder& AddParameter(const std::string& name, const std::string& value);
    FirebaseEventBuilder& AddParameter(const std::string& name, const char* value) {
        return AddParameter(name, std::string(value ? value : ""));
    }
    FirebaseEventBuilder& AddParameter(const std::string& name, double value);
    // Whole numbers (and flags passed as 0 or 1) are 64-bit integers.
    template <std::integral I>
    requires(!std::same_as<I, bool>) FirebaseEventBuilder& AddParameter(const std::string& name, I value) {
        return AddInteger(name, static_cast<int64_t>(value));
    }

    // Shorthands.
    FirebaseEventBuilder& ADPlatform() { return AddParameter("ad_platform", "applovinmax"); }
    FirebaseEventBuilder& AdType(kit::AdType type) {
        return AddParameter("ad_type", AdTypeExtensions::AsStatValue(type));
    }
    FirebaseEventBuilder& AdPlacement(const std::string& placementId) {
        return AddParameter("placement_id", placementId);
    }
    FirebaseEventBuilder& WithEngineVersion();
    // Seconds since the process started, now; or the value given.
    FirebaseEventBuilder& TimeSinceStart();
    FirebaseEventBuilder& TimeSinceStart(double seconds) { return AddParameter("time_since_start", seconds); }
    FirebaseEventBuilder& OnLevel(std::optional<int32_t> level);
    FirebaseEventBuilder& WithProgress(const std::optional<LevelProgress>& progress);
    FirebaseEventBuilder& AdInfo(const mediation::AdInfo& adInfo);

    // Sends now when Firebase is ready (the queue first), otherwise queues. An error of Firebase
    // reaches the caller; queued events sent before it are gone from the queue, and when the
    // flush failed this event waits at the queue's end.
    void LogEvent();

    const std::string& EventName() const { return eventName_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }

    // Process-wide state.
    static bool FirebaseReady();
    // Set by the kit's Firebase start-up once the dependency check reports Firebase available.
    static void SetFirebaseReady(bool ready);
    // SetFirebaseReady bound to the running runtime's queue, for a worker thread that must not
    // look the runtime up; make it on the main thread.
    static std::function<void(bool)> ReadySetter();
    static std::vector<FirebaseEvent> Queue();
    // What Firebase Analytics received, in order.
    static std::vector<FirebaseEvent> Delivered();

    // The first MAX_TEXT_LENGTH UTF-16 code units of a UTF-8 text.
    static std::string CutText(const std::string& text);

private:
    explicit FirebaseEventBuilder(std::string eventName) : eventName_(std::move(eventName)) {}
    FirebaseEventBuilder& AddInteger(const std::string& name, int64_t value);

    std::string eventName_;
    std::vector<Parameter> parameters_;
};

}  // namespace kit
