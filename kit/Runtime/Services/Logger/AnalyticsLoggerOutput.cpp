/*
 * Turns error lines into analytics events, ignoring those logged before the kit is initialized or
 * while another event is being tracked.
 */
#include "kit/Runtime/Services/Logger/AnalyticsLoggerOutput.h"

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Analytics/Events/OmbrakitExceptionEvent.h"

namespace kit {

void AnalyticsLoggerOutput::LogError(const std::string& message, const std::exception* exception) {
    if (tracking_ || !Ombrakit::Initialized()) return;
    tracking_ = true;
    try {
        Ombrakit::Analytics().TrackEvent<OmbrakitExceptionEvent>(
            std::make_shared<OmbrakitExceptionEvent>(OmbrakitExceptionEvent::Cause::Of(exception), message));
    } catch (...) {
        // Without this reset, one failed event would leave the guard set and silence later errors.
        tracking_ = false;
        throw;
    }
    tracking_ = false;
}

}  // namespace kit
