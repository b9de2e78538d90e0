// The handlers that the kit's event classes hold themselves.
#include <fmt/format.h>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Services/Analytics/Events/CpaAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/Events/OmbrakitExceptionEvent.h"
#include "platform/attribution/Adjust.h"
#include "platform/engine/Debug.h"

namespace kit {

// The static is built on the first call and then kept, so later calls return the same handler
// object. C++ guarantees that threads racing on the first call still construct it once.
const std::shared_ptr<OmbrakitExceptionEvent::EventHandler>& OmbrakitExceptionEvent::Handler() {
    static const std::shared_ptr<EventHandler> handler = std::make_shared<EventHandler>();
    return handler;
}

void OmbrakitExceptionEvent::EventHandler::TrackFirebaseEvent(const OmbrakitExceptionEvent& e,
                                                              const AnalyticsGameContext& context,
                                                              IAnalyticsEvent::IExtender* extender) {
    FirebaseEventBuilder b = FirebaseEventBuilder::Handle("ombrakit_exception", extender);
    b.WithContext(context);
    // Message and cause are tested separately: an event with neither is still logged, with what
    // the builder and the context supply.
    if (e.message) {
        engine::Debug::LogWarning(*e.message);
        b.AddParameter("message", *e.message);
    }
    // A cause made by Cause::Of carries an empty stack trace, so cause_stack_trace is then added
    // without text. The calls change b in place, which is why the chain's result can be dropped.
    if (e.cause) {
        engine::Debug::LogWarning(fmt::format("{0} : {1}", e.cause->TypeName, e.cause->Message));
        b.AddParameter("cause_type", e.cause->TypeName)
            .AddParameter("cause_message", e.cause->Message)
            .AddParameter("cause_stack_trace", e.cause->StackTrace);
    }
    b.LogEvent();
}

const std::shared_ptr<CpaAnalyticsEvent::EventHandler>& CpaAnalyticsEvent::Handler() {
    static const std::shared_ptr<EventHandler> handler = std::make_shared<EventHandler>();
    return handler;
}

void CpaAnalyticsEvent::EventHandler::TrackAdjustEvent(const CpaAnalyticsEvent& e,
                                                       const AnalyticsGameContext&) {
    // Adjust receives the event key alone; the game context is ignored here.
    attribution::Adjust::TrackEvent(attribution::AdjustEvent{e.EventKey});
}

}  // namespace kit
