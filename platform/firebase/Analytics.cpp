/*
 * Passes each event to the current runtime's SDK, which checks, records and journals it.
 */
#include "platform/firebase/Analytics.h"

#include "platform/firebase/FirebaseSdk.h"

namespace firebase {

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    FirebaseSdk::Current().LogAnalyticsEvent({name, parameters});
}

}  // namespace firebase
