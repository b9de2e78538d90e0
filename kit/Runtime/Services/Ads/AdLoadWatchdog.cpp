/*
 * Runs a repeating check for ads that have silently stopped loading. Create builds the object and
 * ties it to the lifecycle manager, StartUpdateTask starts the loop, and each round asks the
 * configuration, the loader and the ads service about both formats. A format found idle is logged
 * and remembered in reportedAds_, which silences it for the rest of this object's life. Dispose
 * ends the loop through a flag.
 */
#include "kit/Runtime/Services/Ads/AdLoadWatchdog.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "kit/Runtime/Services/Threading/IThreadingService.h"
#include "platform/engine/Device.h"

namespace kit {

std::shared_ptr<AdLoadWatchdog> AdLoadWatchdog::Create(int cooldown, std::shared_ptr<IAdsService> adsService,
                                                       std::shared_ptr<IAdsLoader> adsLoader,
                                                       std::shared_ptr<ApplovinMaxConfig> config,
                                                       ILoggerService* logger, IThreadingService* threading,
                                                       ILifecycleManager& lifecycle) {
    // Shared ownership has to exist before StartUpdateTask, which calls shared_from_this.
    // Registration happens here because the constructor has no shared pointer to give yet.
    auto watchdog = std::make_shared<AdLoadWatchdog>(cooldown, std::move(adsService), std::move(adsLoader),
                                                     std::move(config), logger, threading);
    lifecycle.AddDisposable(watchdog);
    return watchdog;
}

AdLoadWatchdog::AdLoadWatchdog(int cooldown, std::shared_ptr<IAdsService> adsService,
                               std::shared_ptr<IAdsLoader> adsLoader,
                               std::shared_ptr<ApplovinMaxConfig> config, ILoggerService* logger,
                               IThreadingService* threading)
    : cooldown_(cooldown),
      adsLoader_(std::move(adsLoader)),
      adsService_(std::move(adsService)),
      config_(std::move(config)),
      logger_(logger),
      threading_(threading) {
    // A cooldown of 0 or less would check in every frame.
    if (cooldown_ < MIN_COOLDOWN) {
        logger_->LogWarning(AdLoadWatcherPrefix,
                            fmt::format("Cooldown {0} is not positive, using {1}", cooldown_, MIN_COOLDOWN));
        cooldown_ = MIN_COOLDOWN;
    }
}

void AdLoadWatchdog::StartUpdateTask() {
    // Allows a single loop per object: a second call does nothing, and neither does a call after
    // Dispose.
    if (started_ || cancelled_) return;
    started_ = true;
    threading_->ExecuteOnMainThread(UpdateTask(shared_from_this()));
}

void AdLoadWatchdog::Dispose() {
    // Does not interrupt a wait in progress; the loop sees the flag when that wait ends, up to
    // cooldown_ seconds later.
    cancelled_ = true;
}

// Static with the pointer taken by value, so the suspended routine itself keeps the object alive
// until the loop ends.
engine::Routine AdLoadWatchdog::UpdateTask(std::shared_ptr<AdLoadWatchdog> self) {
    while (!self->cancelled_) {
        co_await engine::WaitRealtime{static_cast<float>(self->cooldown_)};
        // Disposal may have come during the wait, and the ads must not be queried after it.
        if (self->cancelled_) break;
        try {
            self->ProcessAdsState();
        } catch (const std::exception& e) {
            // Caught inside the loop so that one failed round does not end the later ones. If the
            // interstitial check raises, the rewarded check is skipped for that round.
            self->logger_->LogError(std::string("[") + AdLoadWatcherPrefix + "] exception in update task ",
                                    e.what(), &e);
        }
    }
}

void AdLoadWatchdog::ProcessAdsState() {
    CheckInterstitialStatus();
    CheckRewardedStatus();
}

bool AdLoadWatchdog::Reported(mediation::AdFormat f) const {
    return std::find(reportedAds_.begin(), reportedAds_.end(), f) != reportedAds_.end();
}

void AdLoadWatchdog::Report(mediation::AdFormat f, const char* what) {
    const std::string message =
        fmt::format("{0} not ready but not loading or showing, internet status [{1}]", what,
                    engine::ToString(engine::Application::internetReachability()));
    // Never thrown; it only gives the logger an exception object to go with the message.
    const std::runtime_error error(message);
    logger_->LogError(AdLoadWatcherPrefix, message, &error);
    // Recorded after logging, so the format counts as reported only once the log call has
    // returned.
    reportedAds_.push_back(f);
}

void AdLoadWatchdog::CheckInterstitialStatus() {
    // The switch is read anew each round, so a format enabled later is picked up then.
    if (!config_->InterEnabled() || Reported(mediation::AdFormat::Interstitial)) return;
    if (adsLoader_->IsLoadingInterstitial() || adsLoader_->IsWaitingToStartLoadInterstitial()) return;
    // A callback that is set is taken as an ad being shown, when not being ready is normal.
    if (adsLoader_->Context().InterstitialInvalidationCallback) return;
    if (adsService_->IsInterstitialReady()) return;
    Report(mediation::AdFormat::Interstitial, "Interstitial");
}

// Same order of tests as for interstitials, with its own entry in reportedAds_, so reporting one
// format does not silence the other.
void AdLoadWatchdog::CheckRewardedStatus() {
    if (!config_->RewardEnabled() || Reported(mediation::AdFormat::Rewarded)) return;
    if (adsLoader_->IsLoadingRewarded() || adsLoader_->IsWaitingToStartLoadRewarded()) return;
    if (adsLoader_->Context().RewardedInvalidationCallback) return;
    if (adsService_->IsRewardedAdReady()) return;
    Report(mediation::AdFormat::Rewarded, "Rewarded");
}

}  // namespace kit
