/*
 * Declares one handler per level event, each tied to its event type by the template argument that
 * its bases share. The list of bases decides where an event goes: a sink is served only if the
 * class inherits that sink's interface for the same event type. To add or drop a sink, change the
 * base list and the matching override together. None of these classes adds a data member, so what
 * a call reports comes from its arguments.
 */
#pragma once
// Handlers of the level events.
#include <optional>
#include <string>

#include "kit/Runtime/Services/Analytics/Events/LevelCompleteEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelFailEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelRestartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelStartEvent.h"
#include "kit/Runtime/Services/Analytics/Handlers/AnalyticsEventHandler.h"
#include "kit/Runtime/Services/Analytics/IDebugEventHandler.h"
#include "kit/Runtime/Services/Analytics/IFirebaseEventHandler.h"
#include "kit/Runtime/Services/Analytics/IPlinquoEventHandler.h"

namespace kit {

// The platform client's text of a level's progress: its record as JSON, or an empty text.
std::string LevelProgressText(const std::optional<LevelProgress>& progress);

// Serves three sinks. The start event supplies only its level, so no progress reaches any of them.
class LevelStartEventHandler : public AnalyticsEventHandler<LevelStartEvent>,
                               public IFirebaseEventHandler<LevelStartEvent>,
                               public IPlinquoEventHandler<LevelStartEvent>,
                               public IDebugEventHandler<LevelStartEvent> {
public:
    // The extender may be null; it is handed on to the Firebase builder without being used here.
    void TrackFirebaseEvent(const LevelStartEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
    // The context is part of the shared sink signature, but this handler sends only the level.
    void TrackPlinquoEvent(const LevelStartEvent& e, const AnalyticsGameContext& context) override;
    void TrackDebugEvent(const LevelStartEvent& e, const AnalyticsGameContext& context) override;
};

// Has no platform-client base, unlike the other three, so a restart is reported to Firebase and
// the debug console only.
class LevelRestartEventHandler : public AnalyticsEventHandler<LevelRestartEvent>,
                                 public IFirebaseEventHandler<LevelRestartEvent>,
                                 public IDebugEventHandler<LevelRestartEvent> {
public:
    void TrackFirebaseEvent(const LevelRestartEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
    void TrackDebugEvent(const LevelRestartEvent& e, const AnalyticsGameContext& context) override;
};

// Together with the fail handler, one of the two that report progress, to Firebase as parameters
// and to the platform client as JSON text.
class LevelCompleteEventHandler : public AnalyticsEventHandler<LevelCompleteEvent>,
                                  public IFirebaseEventHandler<LevelCompleteEvent>,
                                  public IPlinquoEventHandler<LevelCompleteEvent>,
                                  public IDebugEventHandler<LevelCompleteEvent> {
public:
    void TrackFirebaseEvent(const LevelCompleteEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
    // Sends the level and the progress text, which is empty when the event carries no progress.
    void TrackPlinquoEvent(const LevelCompleteEvent& e, const AnalyticsGameContext& context) override;
    void TrackDebugEvent(const LevelCompleteEvent& e, const AnalyticsGameContext& context) override;
};

// Mirrors the complete handler sink for sink; a change to how progress is reported usually belongs
// in both.
class LevelFailEventHandler : public AnalyticsEventHandler<LevelFailEvent>,
                              public IFirebaseEventHandler<LevelFailEvent>,
                              public IPlinquoEventHandler<LevelFailEvent>,
                              public IDebugEventHandler<LevelFailEvent> {
public:
    void TrackFirebaseEvent(const LevelFailEvent& e, const AnalyticsGameContext& context,
                            IAnalyticsEvent::IExtender* extender) override;
    void TrackPlinquoEvent(const LevelFailEvent& e, const AnalyticsGameContext& context) override;
    void TrackDebugEvent(const LevelFailEvent& e, const AnalyticsGameContext& context) override;
};

}  // namespace kit
