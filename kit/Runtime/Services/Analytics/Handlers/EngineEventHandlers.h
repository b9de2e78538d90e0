/*
 * Declares the handlers for engine and subsystem loading, game starts and errors raised around
 * Firebase. A class pairs the AnalyticsEventHandler base, which reports the event type served,
 * with one interface for each sink it feeds. Loading events go to Firebase alone, while the others
 * also write a debug line. No class has data members, so a handler carries nothing over from one
 * event to the next.
 */
#pragma once
// Handlers of the start-up, session and Firebase events.
#include "kit/Runtime/Services/Analytics/Events/EngineLoadEvent.h"
#include "kit/Runtime/Services/Analytics/Events/FirebaseEvents.h"
#include "kit/Runtime/Services/Analytics/Events/FirstGameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/GameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/SubsystemLoadEvent.h"
#include "kit/Runtime/Services/Analytics/Handlers/AnalyticsEventHandler.h"
#include "kit/Runtime/Services/Analytics/IDebugEventHandler.h"
#include "kit/Runtime/Services/Analytics/IFirebaseEventHandler.h"
#include "kit/Runtime/Services/Analytics/IPlinquoEventHandler.h"

namespace kit {

// Its Firebase event leaves the game context out, so the method must not be expected to report
// session data.
class EngineLoadEventHandler : public AnalyticsEventHandler<EngineLoadEvent>,
                               public IFirebaseEventHandler<EngineLoadEvent> {
public:
    void TrackFirebaseEvent(const EngineLoadEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
};

// The event supplies name, version and times; the consent status sent with them comes from the
// shared load tracking instead.
class SubsystemLoadEventHandler : public AnalyticsEventHandler<SubsystemLoadEvent>,
                                  public IFirebaseEventHandler<SubsystemLoadEvent> {
public:
    void TrackFirebaseEvent(const SubsystemLoadEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
};

// The event class is empty, so its type alone says what happened and the handler adds the context
// and the time since start.
class FirstGameStartEventHandler : public AnalyticsEventHandler<FirstGameStartEvent>,
                                   public IFirebaseEventHandler<FirstGameStartEvent>,
                                   public IDebugEventHandler<FirstGameStartEvent> {
public:
    void TrackFirebaseEvent(const FirstGameStartEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
    void TrackDebugEvent(const FirstGameStartEvent& e, const AnalyticsGameContext& context) override;
};

// The one handler here with three sinks, and they differ in content: Firebase gets version and
// configuration details, Plinquo a small JSON text, and the console the session number.
class GameStartEventHandler : public AnalyticsEventHandler<GameStartEvent>,
                              public IFirebaseEventHandler<GameStartEvent>,
                              public IPlinquoEventHandler<GameStartEvent>,
                              public IDebugEventHandler<GameStartEvent> {
public:
    void TrackFirebaseEvent(const GameStartEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
    void TrackPlinquoEvent(const GameStartEvent& e, const AnalyticsGameContext& context) override;
    void TrackDebugEvent(const GameStartEvent& e, const AnalyticsGameContext& context) override;
};

// Passes on the message alone, to Firebase as a parameter and to the console in square brackets.
class FirebaseExceptionEventHandler : public AnalyticsEventHandler<FirebaseExceptionEvent>,
                                      public IFirebaseEventHandler<FirebaseExceptionEvent>,
                                      public IDebugEventHandler<FirebaseExceptionEvent> {
public:
    void TrackFirebaseEvent(const FirebaseExceptionEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
    void TrackDebugEvent(const FirebaseExceptionEvent& e, const AnalyticsGameContext& context) override;
};

}  // namespace kit
