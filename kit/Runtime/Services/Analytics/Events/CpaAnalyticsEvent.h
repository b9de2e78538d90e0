#pragma once
#include <string>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

// A milestone reached: the attribution event token to send.
class CpaAnalyticsEvent : public IAnalyticsEvent {
  public:
    explicit CpaAnalyticsEvent(std::string eventKey) : EventKey(std::move(eventKey)) {}
    std::string EventKey;
};

}  // namespace kit
