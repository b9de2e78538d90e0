#pragma once
#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace kit {

// The very first start of the game on this install.
class FirstGameStartEvent : public IAnalyticsEvent {};

}  // namespace kit
