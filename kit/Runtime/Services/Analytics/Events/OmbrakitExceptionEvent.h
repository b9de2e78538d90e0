#pragma once
#include <exception>
#include <optional>
#include <string>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "platform/engine/Debug.h"

namespace kit {

// An error of the kit or the game, for analytics: its cause (an exception) and its message, each
// optional.
class OmbrakitExceptionEvent : public IAnalyticsEvent {
  public:
    // The exception as analytics reports it.
    struct Cause {
        std::string TypeName;
        std::string Message;
        std::string StackTrace;
        static std::optional<Cause> Of(const std::exception* e) {
            if (!e) return std::nullopt;
            return Cause{engine::Debug::ExceptionTypeName(*e), e->what(), {}};
        }
    };

    OmbrakitExceptionEvent(std::optional<Cause> cause, std::optional<std::string> message)
        : cause(std::move(cause)), message(std::move(message)) {}
    std::optional<Cause> cause;
    std::optional<std::string> message;
};

}  // namespace kit
