#pragma once
// The fluent builder of one Firebase Analytics event: a name and ordered, typed parameters. Long
// texts are cut to their first 100 UTF-16 code units. Finished events wait in one process-wide
// queue until Firebase has reported itself ready; the queue then goes out, in order, ahead of the
// next event logged.
//
// Until a Firebase SDK stand-in exists under platform/, what Firebase received is kept in memory
// (Delivered) for the front end and the tests.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

class FirebaseEventBuilder {
  public:
    static constexpr size_t MAX_TEXT_LENGTH = 100;  // UTF-16 code units

    using Value = std::variant<std::string, double, int64_t>;
    struct Parameter {
        std::string name;
        Value value;
        bool operator==(const Parameter&) const = default;
    };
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

    // Sends now when Firebase is ready (the queue first), otherwise queues.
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
