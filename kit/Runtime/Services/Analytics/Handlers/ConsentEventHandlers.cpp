/*
 * Sends the consent events to Firebase. The handlers get a prepared builder from one helper, add
 * the fields of their event, if it has some, and log it. The status handler also leaves its value
 * with the kit's logger, so that one needs the logger to be available.
 */
#include "kit/Runtime/Services/Analytics/Handlers/ConsentEventHandlers.h"

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"

namespace kit {

namespace {
// Returns the builder by value, not the reference from the chain, which would point at a local
// that is gone. Callers chain on the returned temporary and must finish with LogEvent in the same
// statement.
FirebaseEventBuilder Consent(const char* name, const AnalyticsGameContext& context,
                             IAnalyticsEvent::IExtender* extender) {
    FirebaseEventBuilder b = FirebaseEventBuilder::Handle(name, extender);
    b.WithContext(context).TimeSinceStart();
    return b;
}
}  // namespace

void ConsentInitEventHandler::TrackFirebaseEvent(const ConsentInitEvent& e,
                                                 const AnalyticsGameContext& context,
                                                 IAnalyticsEvent::IExtender* extender) {
    Consent("consent_init", context, extender).AddParameter("consent_type", e.ConsentType).LogEvent();
}

void ConsentStatusEventHandler::TrackFirebaseEvent(const ConsentStatusEvent& e,
                                                   const AnalyticsGameContext& context,
                                                   IAnalyticsEvent::IExtender* extender) {
    // Converted once, so Firebase and the logger key carry the same text.
    const std::string status = consent::ToString(e.Status);
    Consent("consent_status", context, extender).AddParameter("status", status).LogEvent();
    // Runs after LogEvent; if that raises, the key keeps its earlier value.
    Ombrakit::Logger().SetCustomKey("CMP", status);
}

void ConsentErrorEventHandler::TrackFirebaseEvent(const ConsentErrorEvent& e,
                                                  const AnalyticsGameContext& context,
                                                  IAnalyticsEvent::IExtender* extender) {
    Consent("consent_error", context, extender)
        .AddParameter("type", e.Type)
        .AddParameter("error_code", e.ErrorCode)
        .LogEvent();
}

void ConsentGrantedEventHandler::TrackFirebaseEvent(const ConsentGrantedEvent&,
                                                    const AnalyticsGameContext& context,
                                                    IAnalyticsEvent::IExtender* extender) {
    Consent("consent_granted", context, extender).LogEvent();
}

}  // namespace kit
