#pragma once

namespace consent {

// Parameters of a consent-information update.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

}  // namespace consent
