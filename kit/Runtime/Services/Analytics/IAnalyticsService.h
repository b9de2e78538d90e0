#pragma once
// The kit's analytics interface. One handler per event type; an event is handled by the handler
// registered for the type T named at the TrackEvent call, not by its own class, so an event
// tracked as the marker interface finds no handler.
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "kit/Runtime/Services/Analytics/AnalyticsEventCall.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEventHandler.h"

namespace kit {

// An event value E that can be tracked as T (void: as its own class).
template <typename E, typename T>
concept TrackableAs = std::derived_from<std::remove_cvref_t<E>, IAnalyticsEvent> &&
    (std::is_void_v<T> || std::derived_from<std::remove_cvref_t<E>, T>);

class IAnalyticsService {
public:
    using Extender = AnalyticsEventCall::Extender;

    virtual ~IAnalyticsService() = default;

    // A second handler for one event type raises "Event handler already registered for {0}".
    virtual void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) = 0;

    template <std::derived_from<IAnalyticsEvent> T>
    void TrackEvent(std::shared_ptr<T> e, Extender extender = nullptr) {
        Track(AnalyticsEventCall::Of<T>(std::shared_ptr<const T>(std::move(e)), std::move(extender)));
    }
    // The same for an event given by value: TrackEvent(LevelStartEvent(3)), or
    // TrackEvent<IAnalyticsEvent>(e) to name a base type.
    template <typename T = void, TrackableAs<T> E>
    void TrackEvent(E&& e, Extender extender = nullptr) {
        using Event = std::remove_cvref_t<E>;
        using Named = std::conditional_t<std::is_void_v<T>, Event, T>;
        std::shared_ptr<Named> p = std::make_shared<Event>(std::forward<E>(e));
        TrackEvent<Named>(std::move(p), std::move(extender));
    }

    // TrackEvent with the type already bound into the call; what implementations provide.
    virtual void Track(AnalyticsEventCall call) = 0;
};

}  // namespace kit
