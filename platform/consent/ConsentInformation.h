#pragma once
// The consent SDK's information calls, over the runtime's ConsentService.
#include "platform/consent/ConsentService.h"

namespace consent {

class ConsentInformation {
public:
    // Callbacks on the main thread (they always come there; see ConsentService).
    static void SetCallbacksOnMainThread(bool value);
    // Asks for this device's consent information; onDone gets no error or the failure.
    static void Update(const ConsentRequestParameters& parameters, ConsentService::ErrorCallback onDone);
    static ConsentStatus GetConsentStatus();
    static bool IsConsentFormAvailable();
    static bool CanRequestAds();
    // The player's answer in the form (None until answered).
    static ConsentChoice GetConsentChoice();
    static void Reset();
};

}  // namespace consent
