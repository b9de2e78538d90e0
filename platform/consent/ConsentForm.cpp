/*
 * Forwards form calls to the current runtime's ConsentService; a ConsentForm holds no state of its
 * own.
 */
#include "platform/consent/ConsentForm.h"

namespace consent {

void ConsentForm::LoadAndShowConsentFormIfRequired(ConsentService::ErrorCallback onDismissed) {
    ConsentService::Current().LoadAndShowFormIfRequired(std::move(onDismissed));
}

void ConsentForm::Load(LoadCallback onLoaded) {
    ConsentService::Current().LoadForm([onLoaded = std::move(onLoaded)](std::optional<FormError> error) {
        if (!onLoaded) return;
        // The service reports an error or none; none becomes a fresh form object, so the callback
        // gets one or the other.
        if (error)
            onLoaded(nullptr, error);
        else
            onLoaded(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentForm::Show(ConsentService::ErrorCallback onDismissed) {
    ConsentService::Current().ShowForm(std::move(onDismissed));
}

}  // namespace consent
