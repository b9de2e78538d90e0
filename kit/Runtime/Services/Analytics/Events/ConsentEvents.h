#pragma once
// The consent events of the ads start-up.
#include <cstdint>
#include <string>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "platform/consent/ConsentEnums.h"

namespace kit {

// Consent was started: "UMP" through the consent SDK, "default" through the game's own prompt.
class ConsentInitEvent : public IAnalyticsEvent {
public:
    explicit ConsentInitEvent(std::string consentType) : ConsentType(std::move(consentType)) {}
    std::string ConsentType;
};

// The consent information arrived.
class ConsentStatusEvent : public IAnalyticsEvent {
public:
    explicit ConsentStatusEvent(consent::ConsentStatus status) : Status(status) {}
    consent::ConsentStatus Status;
};

// Consent failed: "generic" for the consent information, "form" for the form.
class ConsentErrorEvent : public IAnalyticsEvent {
public:
    ConsentErrorEvent(std::string type, int32_t errorCode) : Type(std::move(type)), ErrorCode(errorCode) {}
    std::string Type;
    int32_t ErrorCode;
};

// The consent form closed without error.
class ConsentGrantedEvent : public IAnalyticsEvent {};

}  // namespace kit
