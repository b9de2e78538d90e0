/*
 * Passes each call straight to the current runtime's ConsentService, looked up anew every time, so
 * nothing is cached here and a running runtime is needed.
 */
#include "platform/consent/ConsentInformation.h"

namespace consent {

void ConsentInformation::SetCallbacksOnMainThread(bool value) {
    ConsentService::Current().SetCallbacksOnMainThread(value);
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                ConsentService::ErrorCallback onDone) {
    ConsentService::Current().RequestInfoUpdate(parameters, std::move(onDone));
}

// Without a completed update this is Unknown, or Obtained when an answer was kept or given.
ConsentStatus ConsentInformation::GetConsentStatus() {
    return ConsentService::Current().Status();
}
bool ConsentInformation::IsConsentFormAvailable() {
    return ConsentService::Current().IsFormAvailable();
}
bool ConsentInformation::CanRequestAds() {
    return ConsentService::Current().CanRequestAds();
}
ConsentChoice ConsentInformation::GetConsentChoice() {
    return ConsentService::Current().Choice();
}
void ConsentInformation::Reset() {
    ConsentService::Current().Reset();
}

}  // namespace consent
