/*
 * Writes handler registrations and tracked events to the debug log as text and sends them nowhere,
 * so events can be followed without the kit.
 */
#include "game/Services/Analytics/DebugAnalyticsService.h"

#include <fmt/format.h>

#include "kit/Runtime/Services/Utils/TypeName.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"

namespace game {

void DebugAnalyticsService::RegisterEventHandler(std::shared_ptr<kit::IAnalyticsEventHandler> eventHandler) {
    // Checked first because the log line below asks the handler for its event type.
    if (!eventHandler) throw engine::ArgumentNullException("eventHandler");
    engine::Debug::Log(fmt::format("Analytics: {0} ({1})", "RegisterEventHandler",
                                   kit::TypeName(eventHandler->EventType())));
}

void DebugAnalyticsService::Track(kit::AnalyticsEventCall call) {
    engine::Debug::Log("Analytics: TrackEvent (" + call.Event().ToString() + ")");
}

}  // namespace game
