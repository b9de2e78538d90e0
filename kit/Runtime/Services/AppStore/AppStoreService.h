#pragma once
// The store's in-app review: each call starts, on the host, a routine that requests the review
// flow and, when the request succeeds, launches it. Nothing is reported back; the store decides
// whether a sheet shows.
#include <memory>

#include "kit/Runtime/Services/AppStore/IAppStoreService.h"
#include "platform/engine/Routine.h"
#include "platform/review/ReviewManager.h"

namespace kit {

class AppStoreService : public IAppStoreService {
public:
    void ShowRateUsDialog(engine::Behaviour& host) override;

private:
    static engine::Routine RequestAndLaunch(std::shared_ptr<review::ReviewManager> manager);
};

}  // namespace kit
