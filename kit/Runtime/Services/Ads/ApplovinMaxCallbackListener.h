#pragma once
// Sends the mediation SDK's revenue, loaded and load-failed callbacks of the four formats to
// analytics. Subscribed before the loaders, so the event goes out before a loader reacts.
#include <vector>

#include "kit/Runtime/OmbrakitBaseServices.h"
#include "kit/Runtime/Services/Analytics/Models/AdType.h"
#include "platform/engine/Event.h"

namespace mediation {
struct AdInfo;
struct ErrorInfo;
}  // namespace mediation

namespace kit {

class ApplovinMaxCallbackListener {
public:
    void Init(OmbrakitBaseServices services);

    static void OnAdRevenuePaidEvent(const OmbrakitBaseServices& services, AdType type,
                                     const std::string& adUnit, const mediation::AdInfo& info);
    static void OnAdLoadedEvent(const OmbrakitBaseServices& services, AdType type, const std::string& adUnit,
                                const mediation::AdInfo& info);
    static void OnAdLoadFailedEvent(const OmbrakitBaseServices& services, AdType type,
                                    const std::string& adUnit, const mediation::ErrorInfo& error);

private:
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace kit
