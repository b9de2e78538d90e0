/*
 * Provides events and recording handlers that let a test see which sink received which event, and
 * in what order. Several handlers can share one log, so their entries appear in the order of the
 * calls. A handler names the type it serves through EventType, and the sink interfaces it inherits
 * decide which sinks it has.
 */
#pragma once
// Events and handlers for the analytics tests. Sinks append "<sink> <event>" to a shared log and
// can be told to throw.
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "kit/Runtime/Services/Analytics/IAdjustEventHandler.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEventHandler.h"
#include "kit/Runtime/Services/Analytics/IDebugEventHandler.h"
#include "kit/Runtime/Services/Analytics/IFirebaseEventHandler.h"
#include "kit/Runtime/Services/Analytics/IPlinquoEventHandler.h"

namespace kittest {

using Log = std::shared_ptr<std::vector<std::string>>;

struct LevelEvent : kit::IAnalyticsEvent {
    explicit LevelEvent(int l) : level(l) {}
    std::string ToString() const override { return "LevelEvent " + std::to_string(level); }
    int level;
};
// Inherits the text form too, so BossLevelEvent(7) is logged as "LevelEvent 7" and log entries
// cannot tell the two classes apart.
struct BossLevelEvent : LevelEvent {
    using LevelEvent::LevelEvent;
};
struct PlainEvent : kit::IAnalyticsEvent {};  // default text form: its type name

template <typename T>
class FullHandler : public kit::IAnalyticsEventHandler,
                    public kit::IDebugEventHandler<T>,
                    public kit::IFirebaseEventHandler<T>,
                    public kit::IPlinquoEventHandler<T>,
                    public kit::IAdjustEventHandler<T> {
public:
    FullHandler(Log log, std::string tag = {}) : log_(std::move(log)), tag_(std::move(tag)) {}
    std::type_index EventType() const override { return typeid(T); }
    void TrackDebugEvent(const T& e, const kit::AnalyticsGameContext&) override { Sink("debug", e); }
    void TrackFirebaseEvent(const T& e, const kit::AnalyticsGameContext&,
                            kit::IAnalyticsEvent::IExtender* x) override {
        extenders.push_back(x);
        Sink("firebase", e);
    }
    void TrackPlinquoEvent(const T& e, const kit::AnalyticsGameContext&) override { Sink("plinquo", e); }
    void TrackAdjustEvent(const T& e, const kit::AnalyticsGameContext&) override { Sink("adjust", e); }

    // Holds sink names as passed to Sink: "debug", "firebase", "plinquo" or "adjust". It can be
    // changed between events.
    std::set<std::string> failing;
    // The pointers are not owned and are meant for comparing identity; null is stored when no
    // extender was passed.
    std::vector<kit::IAnalyticsEvent::IExtender*> extenders;  // one per Firebase call

private:
    // The entry is written before the throw, so a failing sink still leaves a trace. With the tag
    // "first" it reads "firebase/first LevelEvent 1".
    void Sink(const std::string& sink, const T& e) {
        log_->push_back(sink + (tag_.empty() ? "" : "/" + tag_) + " " + e.ToString());
        if (failing.count(sink)) throw std::runtime_error(sink + " broke");
    }
    Log log_;
    std::string tag_;
};

// Only the Firebase sink.
template <typename T>
class FirebaseOnlyHandler : public kit::IAnalyticsEventHandler, public kit::IFirebaseEventHandler<T> {
public:
    explicit FirebaseOnlyHandler(Log log) : log_(std::move(log)) {}
    std::type_index EventType() const override { return typeid(T); }
    void TrackFirebaseEvent(const T& e, const kit::AnalyticsGameContext& c,
                            kit::IAnalyticsEvent::IExtender*) override {
        // Adds the session id so that tests can check which context reached the sink.
        log_->push_back("firebase " + e.ToString() + " session " + std::to_string(c.SessionId));
    }

private:
    Log log_;
};

// Leaves the builder unchanged; tests need just its address, to check that it is passed through.
struct NoExtender : kit::IAnalyticsEvent::IExtender {
    kit::FirebaseEventBuilder& Extend(kit::FirebaseEventBuilder& b) override { return b; }
};

}  // namespace kittest
