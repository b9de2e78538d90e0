/*
 * Runs the in-app review as a routine on the host: request the flow, wait frame by frame, then
 * launch it.
 */
#include "kit/Runtime/Services/AppStore/AppStoreService.h"

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/AppStore/AppStoreServiceConfig.h"
#include "platform/engine/Component.h"

namespace kit {

void AppStoreService::ShowRateUsDialog(engine::Behaviour& host) {
    Ombrakit::Logger().Log(AppStoreServiceConfig::LoggerOrigin, "Ombrakit ShowRateUsDialog");
    host.StartRoutine(RequestAndLaunch(std::make_shared<review::ReviewManager>()));
}

// The manager is taken by value so that the coroutine's frame keeps it alive after
// ShowRateUsDialog has returned.
engine::Routine AppStoreService::RequestAndLaunch(std::shared_ptr<review::ReviewManager> manager) {
    auto request = manager->RequestReviewFlow();
    // Polled by frame: a lambda inside a co_await expression is not safe on every compiler.
    while (!request->IsDone()) co_await engine::NextFrame{};
    // A failed request ends the routine quietly, before its result is read.
    if (request->Error() != review::ReviewErrorCode::NoError) co_return;
    auto launch = manager->LaunchReviewFlow(request->GetResult());
    while (!launch->IsDone()) co_await engine::NextFrame{};
}

}  // namespace kit
