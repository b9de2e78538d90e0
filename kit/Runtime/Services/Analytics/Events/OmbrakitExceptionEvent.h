#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "kit/Runtime/Services/Analytics/Handlers/AnalyticsEventHandler.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/IFirebaseEventHandler.h"
#include "platform/engine/Debug.h"

namespace kit {

// An error of the kit or the game, for analytics: its cause (an exception) and its message, each
// optional. Its one handler, shared by the process, sends it to Firebase; the analytics service
// itself reports it to Crashlytics.
class OmbrakitExceptionEvent : public IAnalyticsEvent {
public:
    class EventHandler : public AnalyticsEventHandler<OmbrakitExceptionEvent>,
                         public IFirebaseEventHandler<OmbrakitExceptionEvent> {
    public:
        void TrackFirebaseEvent(const OmbrakitExceptionEvent& e, const AnalyticsGameContext& context,
                                IAnalyticsEvent::IExtender* extender) override;
    };
    static const std::shared_ptr<EventHandler>& Handler();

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
