/*
 * Keeps one handler per event type and runs an event through that handler's sinks. Dispatch looks
 * the handler up by the type named at the track call and wraps each sink in its own guard. The
 * table has no lock of its own, so callers must serialize registration and dispatch.
 */
#include "kit/Runtime/Services/Analytics/AnalyticsHandlerRegistry.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Analytics/AnalyticsServiceConfig.h"
#include "kit/Runtime/Services/Utils/TypeName.h"
#include "platform/engine/Errors.h"

namespace kit {

namespace {

// Runs one step and turns whatever it throws into an error log entry. The second catch takes
// exceptions not derived from std::exception, which have no details to pass on.
template <typename Step>
void SafeInvoke(Step&& step, const char* description) {
    const std::string message = std::string("Failure while ") + description;
    try {
        step();
    } catch (const std::exception& e) {
        Ombrakit::Logger().LogError(AnalyticsServiceConfig::LoggerOrigin, message, &e);
    } catch (...) {
        Ombrakit::Logger().LogError(AnalyticsServiceConfig::LoggerOrigin, message);
    }
}

}  // namespace

// The key comes from the handler itself. The duplicate check comes first because emplace would
// silently ignore a second handler for the same type.
void AnalyticsHandlerRegistry::Register(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    if (!eventHandler) throw engine::ArgumentNullException("eventHandler");
    const std::type_index type = eventHandler->EventType();
    if (handlers_.count(type))
        throw engine::ArgumentException(
            fmt::format("Event handler already registered for {0}", TypeName(type)), "eventHandler");
    handlers_.emplace(type, std::move(eventHandler));
}

IAnalyticsEventHandler* AnalyticsHandlerRegistry::Find(std::type_index eventType) const {
    auto it = handlers_.find(eventType);
    return it == handlers_.end() ? nullptr : it->second.get();
}

// True means that a handler was found, not that a sink delivered: a sink the handler lacks, or one
// that throws, doesn't change the result.
bool AnalyticsHandlerRegistry::Dispatch(const AnalyticsEventCall& call,
                                        const AnalyticsGameContext& gameContext, Gates gates) const {
    IAnalyticsEventHandler* handler = Find(call.Type());
    if (!handler) {
        Ombrakit::Logger().LogWarning(
            AnalyticsServiceConfig::LoggerOrigin,
            fmt::format("No event handler found for [{0}]", call.Event().ToString()));
        return false;
    }
    // The handler stays alive through its own sinks even if one of them registers or replaces
    // handlers; the table never drops an entry, so the raw pointer holds.
    if (gates.debug) SafeInvoke([&] { call.TrackDebug(*handler, gameContext); }, "tracking debug event");
    SafeInvoke([&] { call.TrackFirebase(*handler, gameContext); }, "tracking firebase event");
    SafeInvoke([&] { call.TrackPlinquo(*handler, gameContext); }, "tracking plinquo event");
    if (gates.adjust)
        SafeInvoke([&] { call.TrackAdjust(*handler, gameContext); }, "tracking adjust event");
    else if (gates.reportAdjustOff)
        Ombrakit::Logger().LogError(AnalyticsServiceConfig::LoggerOrigin, "Adjust disabled");
    return true;
}

}  // namespace kit
