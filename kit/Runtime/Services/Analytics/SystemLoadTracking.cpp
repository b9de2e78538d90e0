#include "kit/Runtime/Services/Analytics/SystemLoadTracking.h"

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace kit {

SystemLoadTracking::Times& SystemLoadTracking::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("SystemLoadTracking needs a running engine::Runtime");
    return rt->GetService<Times>();
}

void SystemLoadTracking::HandleConsentStatusUpdate(consent::ConsentStatus status) {
    Times& times = Current();
    if (!times.ConsentStatus) times.ConsentStatus = status;
}

}  // namespace kit
