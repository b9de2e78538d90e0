/*
 * Declares one handler class per ad or mediation event. The AnalyticsEventHandler base ties a
 * class to its event type through EventType, and the sink interfaces in the base list state which
 * back ends the event is meant for. The macros write the matching override declarations, and the
 * bodies are in the .cpp file. To add a sink to an event, extend the base list, declare the
 * override and define it there.
 */
#pragma once
// Handlers of the ad and mediation start-up events. A mediation record without the data a
// handler needs (no waterfall info) raises from the Firebase sink; the service logs it and goes
// on with the other sinks.
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/Handlers/AnalyticsEventHandler.h"
#include "kit/Runtime/Services/Analytics/IAdjustEventHandler.h"
#include "kit/Runtime/Services/Analytics/IDebugEventHandler.h"
#include "kit/Runtime/Services/Analytics/IFirebaseEventHandler.h"
#include "kit/Runtime/Services/Analytics/IPlinquoEventHandler.h"

namespace kit {

// The sink macros expand to a method declaration without its semicolon, which the line using them
// supplies. E has to be the same event type as in the class's base list; otherwise override finds
// nothing to override and compilation fails. They are undefined at the end of the header so that
// they do not leak into files including it.
#define KIT_FIREBASE_SINK(E)                                                 \
    void TrackFirebaseEvent(const E& e, const AnalyticsGameContext& context, \
                            IAnalyticsEvent::IExtender* extender) override
#define KIT_DEBUG_SINK(E) void TrackDebugEvent(const E& e, const AnalyticsGameContext& context) override
#define KIT_PLINQUO_SINK(E) void TrackPlinquoEvent(const E& e, const AnalyticsGameContext& context) override

class AdLoadedEventHandler : public AnalyticsEventHandler<AdLoadedEvent>,
                             public IFirebaseEventHandler<AdLoadedEvent>,
                             public IPlinquoEventHandler<AdLoadedEvent>,
                             public IDebugEventHandler<AdLoadedEvent> {
public:
    KIT_FIREBASE_SINK(AdLoadedEvent);
    KIT_PLINQUO_SINK(AdLoadedEvent);
    KIT_DEBUG_SINK(AdLoadedEvent);
};

// Has no Plinquo sink, unlike the handler of a successful load.
class AdLoadFailedEventHandler : public AnalyticsEventHandler<AdLoadFailedEvent>,
                                 public IFirebaseEventHandler<AdLoadFailedEvent>,
                                 public IDebugEventHandler<AdLoadFailedEvent> {
public:
    KIT_FIREBASE_SINK(AdLoadFailedEvent);
    KIT_DEBUG_SINK(AdLoadFailedEvent);
};

// The Plinquo sink narrows by ad type; the other two treat the types alike.
class AdNoFillEventHandler : public AnalyticsEventHandler<AdNoFillEvent>,
                             public IFirebaseEventHandler<AdNoFillEvent>,
                             public IPlinquoEventHandler<AdNoFillEvent>,
                             public IDebugEventHandler<AdNoFillEvent> {
public:
    KIT_FIREBASE_SINK(AdNoFillEvent);
    KIT_PLINQUO_SINK(AdNoFillEvent);
    KIT_DEBUG_SINK(AdNoFillEvent);
};

class AdRequestEventHandler : public AnalyticsEventHandler<AdRequestEvent>,
                              public IFirebaseEventHandler<AdRequestEvent>,
                              public IDebugEventHandler<AdRequestEvent> {
public:
    KIT_FIREBASE_SINK(AdRequestEvent);
    KIT_DEBUG_SINK(AdRequestEvent);
};

// The one handler here with an Adjust sink, since that is where paid revenue is reported. Its
// method is written out because no macro covers that interface.
class AdRevenuePaidEventHandler : public AnalyticsEventHandler<AdRevenuePaidEvent>,
                                  public IFirebaseEventHandler<AdRevenuePaidEvent>,
                                  public IAdjustEventHandler<AdRevenuePaidEvent>,
                                  public IDebugEventHandler<AdRevenuePaidEvent> {
public:
    KIT_FIREBASE_SINK(AdRevenuePaidEvent);
    void TrackAdjustEvent(const AdRevenuePaidEvent& e, const AnalyticsGameContext& context) override;
    KIT_DEBUG_SINK(AdRevenuePaidEvent);
};

// Rewarded and interstitial ads also reach Plinquo, under separate event names.
class AdShownEventHandler : public AnalyticsEventHandler<AdShownEvent>,
                            public IFirebaseEventHandler<AdShownEvent>,
                            public IPlinquoEventHandler<AdShownEvent>,
                            public IDebugEventHandler<AdShownEvent> {
public:
    KIT_FIREBASE_SINK(AdShownEvent);
    KIT_PLINQUO_SINK(AdShownEvent);
    KIT_DEBUG_SINK(AdShownEvent);
};

class AdStartEventHandler : public AnalyticsEventHandler<AdStartEvent>,
                            public IFirebaseEventHandler<AdStartEvent>,
                            public IDebugEventHandler<AdStartEvent> {
public:
    KIT_FIREBASE_SINK(AdStartEvent);
    KIT_DEBUG_SINK(AdStartEvent);
};

// Firebase is its single sink, so a reward leaves no debug line.
class AdRewardReceivedEventHandler : public AnalyticsEventHandler<AdRewardReceivedEvent>,
                                     public IFirebaseEventHandler<AdRewardReceivedEvent> {
public:
    KIT_FIREBASE_SINK(AdRewardReceivedEvent);
};

class ApplovinMaxInitStatusEventHandler : public AnalyticsEventHandler<ApplovinMaxInitStatusEvent>,
                                          public IFirebaseEventHandler<ApplovinMaxInitStatusEvent>,
                                          public IDebugEventHandler<ApplovinMaxInitStatusEvent> {
public:
    // Upper bound on the per-network parameters in one applovin_max_init_status event. Networks
    // past it are left out without an error, so the order of the list decides which are reported.
    static constexpr size_t MAX_NETWORK_PARAMETERS = 14;
    KIT_FIREBASE_SINK(ApplovinMaxInitStatusEvent);
    KIT_DEBUG_SINK(ApplovinMaxInitStatusEvent);
};

#undef KIT_FIREBASE_SINK
#undef KIT_DEBUG_SINK
#undef KIT_PLINQUO_SINK

}  // namespace kit
