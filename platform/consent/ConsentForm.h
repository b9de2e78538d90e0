#pragma once
// The consent SDK's form, over the runtime's ConsentService.
#include <functional>
#include <memory>
#include <optional>

#include "platform/consent/ConsentService.h"

namespace consent {

class ConsentForm {
public:
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

    // Loads and shows the form when the status is Required; onDismissed gets no error when the
    // form closed with an answer (or none was needed), else the failure.
    static void LoadAndShowConsentFormIfRequired(ConsentService::ErrorCallback onDismissed);
    // onLoaded gets a form, or no form and the reason.
    static void Load(LoadCallback onLoaded);
    void Show(ConsentService::ErrorCallback onDismissed);
};

}  // namespace consent
