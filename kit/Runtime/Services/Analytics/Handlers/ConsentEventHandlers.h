/*
 * Declares the handlers that pass consent events on to Firebase, their one sink. Each class names
 * its event type twice, as the type it serves and as the type its sink takes, and the two have to
 * agree. The classes hold no data members.
 */
#pragma once
// Handlers of the consent events.
#include "kit/Runtime/Services/Analytics/Events/ConsentEvents.h"
#include "kit/Runtime/Services/Analytics/Handlers/AnalyticsEventHandler.h"
#include "kit/Runtime/Services/Analytics/IFirebaseEventHandler.h"

namespace kit {

// Reports which consent type was initialized, as the event gives it.
class ConsentInitEventHandler : public AnalyticsEventHandler<ConsentInitEvent>,
                                public IFirebaseEventHandler<ConsentInitEvent> {
public:
    void TrackFirebaseEvent(const ConsentInitEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
};

// Also sets the logger's custom key "CMP" to the status, once sent.
class ConsentStatusEventHandler : public AnalyticsEventHandler<ConsentStatusEvent>,
                                  public IFirebaseEventHandler<ConsentStatusEvent> {
public:
    void TrackFirebaseEvent(const ConsentStatusEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
};

// Sends the error's type and code as two separate parameters.
class ConsentErrorEventHandler : public AnalyticsEventHandler<ConsentErrorEvent>,
                                 public IFirebaseEventHandler<ConsentErrorEvent> {
public:
    void TrackFirebaseEvent(const ConsentErrorEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
};

// The event has no fields that the handler reads, so the context and the time since start are what
// it adds.
class ConsentGrantedEventHandler : public AnalyticsEventHandler<ConsentGrantedEvent>,
                                   public IFirebaseEventHandler<ConsentGrantedEvent> {
public:
    void TrackFirebaseEvent(const ConsentGrantedEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
};

}  // namespace kit
