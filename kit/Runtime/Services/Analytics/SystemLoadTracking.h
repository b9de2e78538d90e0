#pragma once
// Start-up timings of the process, in seconds since it started; each written once.
#include <optional>

#include "platform/consent/ConsentEnums.h"

namespace kit {

class SystemLoadTracking {
public:
    struct Times {
        std::optional<float> PlinquoInitStarted;
        std::optional<float> PlinquoInitialized;
        std::optional<float> ApplovinMaxInitStartTime;
        std::optional<consent::ConsentStatus> ConsentStatus;  // the first one reported
    };
    static Times& Current();
    // Keeps the first consent status reported; later ones change nothing.
    static void HandleConsentStatusUpdate(consent::ConsentStatus status);
};

}  // namespace kit
