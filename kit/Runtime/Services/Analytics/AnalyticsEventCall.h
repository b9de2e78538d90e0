#pragma once
// One track call: the event, its extender and the event type named at the call, with the sink
// calls of that type bound in. Buffers keep calls like this so that a replayed event is handled
// under the type it was tracked as, not under its own class.
#include <concepts>
#include <memory>
#include <typeindex>
#include <utility>

#include "kit/Runtime/Services/Analytics/AnalyticsGameContext.h"
#include "kit/Runtime/Services/Analytics/IAdjustEventHandler.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEventHandler.h"
#include "kit/Runtime/Services/Analytics/IDebugEventHandler.h"
#include "kit/Runtime/Services/Analytics/IFirebaseEventHandler.h"
#include "kit/Runtime/Services/Analytics/IPlinquoEventHandler.h"
#include "platform/engine/Errors.h"

namespace kit {

class AnalyticsEventCall {
public:
    using Extender = std::shared_ptr<IAnalyticsEvent::IExtender>;

    template <std::derived_from<IAnalyticsEvent> T>
    static AnalyticsEventCall Of(std::shared_ptr<const T> e, Extender extender) {
        if (!e) throw engine::ArgumentNullException("e");
        const IAnalyticsEvent* base = e.get();
        return AnalyticsEventCall(typeid(T), std::shared_ptr<const void>(std::move(e)), base,
                                  std::move(extender), &SINKS_OF<T>);
    }

    // The type named at the track call: the key of the handler that serves it.
    std::type_index Type() const { return type_; }
    const IAnalyticsEvent& Event() const { return *event_; }
    IAnalyticsEvent::IExtender* GetExtender() const { return extender_.get(); }

    // Each runs the handler's sink for the named type; false when the handler lacks that sink.
    bool TrackDebug(IAnalyticsEventHandler& h, const AnalyticsGameContext& c) const {
        return sinks_->debug(h, typed_.get(), c);
    }
    bool TrackFirebase(IAnalyticsEventHandler& h, const AnalyticsGameContext& c) const {
        return sinks_->firebase(h, typed_.get(), c, extender_.get());
    }
    bool TrackPlinquo(IAnalyticsEventHandler& h, const AnalyticsGameContext& c) const {
        return sinks_->plinquo(h, typed_.get(), c);
    }
    bool TrackAdjust(IAnalyticsEventHandler& h, const AnalyticsGameContext& c) const {
        return sinks_->adjust(h, typed_.get(), c);
    }

private:
    using Handler = IAnalyticsEventHandler;
    using Context = AnalyticsGameContext;
    struct Sinks {
        bool (*debug)(Handler&, const void*, const Context&);
        bool (*firebase)(Handler&, const void*, const Context&, IAnalyticsEvent::IExtender*);
        bool (*plinquo)(Handler&, const void*, const Context&);
        bool (*adjust)(Handler&, const void*, const Context&);
    };

    template <typename T>
    static constexpr Sinks SINKS_OF{
        [](Handler& h, const void* e, const Context& c) {
            auto* sink = dynamic_cast<IDebugEventHandler<T>*>(&h);
            if (sink) sink->TrackDebugEvent(*static_cast<const T*>(e), c);
            return sink != nullptr;
        },
        [](Handler& h, const void* e, const Context& c, IAnalyticsEvent::IExtender* x) {
            auto* sink = dynamic_cast<IFirebaseEventHandler<T>*>(&h);
            if (sink) sink->TrackFirebaseEvent(*static_cast<const T*>(e), c, x);
            return sink != nullptr;
        },
        [](Handler& h, const void* e, const Context& c) {
            auto* sink = dynamic_cast<IPlinquoEventHandler<T>*>(&h);
            if (sink) sink->TrackPlinquoEvent(*static_cast<const T*>(e), c);
            return sink != nullptr;
        },
        [](Handler& h, const void* e, const Context& c) {
            auto* sink = dynamic_cast<IAdjustEventHandler<T>*>(&h);
            if (sink) sink->TrackAdjustEvent(*static_cast<const T*>(e), c);
            return sink != nullptr;
        },
    };

    AnalyticsEventCall(std::type_index type, std::shared_ptr<const void> typed, const IAnalyticsEvent* event,
                       Extender extender, const Sinks* sinks)
        : type_(type),
          typed_(std::move(typed)),
          event_(event),
          extender_(std::move(extender)),
          sinks_(sinks) {}

    std::type_index type_;
    std::shared_ptr<const void> typed_;  // the event as a T
    const IAnalyticsEvent* event_;       // the same event as the marker
    Extender extender_;
    const Sinks* sinks_;
};

}  // namespace kit
