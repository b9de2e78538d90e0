/*
 * Records when start-up phases are reached, and the first consent status, in one Times record held
 * by the running engine runtime. Each hook looks the record up through Current, so it throws if no
 * runtime is running.
 */
#include "kit/Runtime/Services/Analytics/SystemLoadTracking.h"

#include "kit/Runtime/Services/Utils/TimeUtils.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace kit {

SystemLoadTracking::Times& SystemLoadTracking::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("SystemLoadTracking needs a running engine::Runtime");
    return rt->GetService<Times>();
}

// The time is read before the fully-drawn report, so the cost of that call stays out of the
// figure.
void SystemLoadTracking::OnSubsystemRegistration() {
    Current().SubsystemRegistration = TimeUtils::GetSecondsSinceProcessStarted();
    engine::Application::ReportFullyDrawn();
}

void SystemLoadTracking::OnAfterAssembliesLoaded() {
    Current().AfterAssembliesLoaded = TimeUtils::GetSecondsSinceProcessStarted();
}

void SystemLoadTracking::OnBeforeSplashScreen() {
    Current().BeforeSplashScreen = TimeUtils::GetSecondsSinceProcessStarted();
}

void SystemLoadTracking::OnRuntimeInitialized() {
    Current().RuntimeInitialized = TimeUtils::GetSecondsSinceProcessStarted();
}

void SystemLoadTracking::HandleConsentStatusUpdate(consent::ConsentStatus status) {
    Times& t = Current();
    // The empty optional marks "not yet reported"; once filled, later statuses are dropped.
    if (!t.ConsentStatus) t.ConsentStatus = status;
}

}  // namespace kit
