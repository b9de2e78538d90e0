#pragma once
// Start-up timings of the process, in seconds since it started; each written once. The engine's
// start-up hooks fill the four phases (see kit::RegisterStartup), the boot the platform client's
// and the ads start-up the mediation SDK's.
#include <optional>

#include "platform/consent/ConsentEnums.h"

namespace kit {

class SystemLoadTracking {
public:
    struct Times {
        float BeforeSplashScreen = 0;
        float AfterAssembliesLoaded = 0;
        float SubsystemRegistration = 0;
        float RuntimeInitialized = 0;
        std::optional<float> PlinquoInitStarted;
        std::optional<float> PlinquoInitialized;
        std::optional<float> ApplovinMaxInitStartTime;
        std::optional<consent::ConsentStatus> ConsentStatus;
    };
    static Times& Current();

    static void OnSubsystemRegistration();  // also reports the app as fully drawn
    static void OnAfterAssembliesLoaded();
    static void OnBeforeSplashScreen();
    static void OnRuntimeInitialized();
    // Only the first status reported counts.
    static void HandleConsentStatusUpdate(consent::ConsentStatus status);
};

}  // namespace kit
