#pragma once
// Reports, once per format and process, a full-screen format that is switched on but neither
// ready, loading, waiting for a reload nor on screen. Checks every `cooldown` seconds of real
// time on the main thread until disposed.
#include <memory>
#include <vector>

#include "kit/Runtime/Services/Ads/ApplovinMaxConfig.h"
#include "kit/Runtime/Services/Ads/IAdsLoader.h"
#include "kit/Runtime/Services/Ads/IAdsService.h"
#include "kit/Runtime/Services/Lifecycle/ILifecycleManager.h"
#include "platform/engine/Routine.h"
#include "platform/mediation/AdFormat.h"

namespace kit {

class ILoggerService;
class IThreadingService;

class AdLoadWatchdog : public IDisposable, public std::enable_shared_from_this<AdLoadWatchdog> {
public:
    static constexpr const char* AdLoadWatcherPrefix = "AdLoadWatchdog";
    static constexpr int MIN_COOLDOWN = 1;  // seconds; what a cooldown of 0 or less becomes

    // Registers itself with the lifecycle manager; use Create, which can hand out a shared pointer.
    static std::shared_ptr<AdLoadWatchdog> Create(int cooldown, std::shared_ptr<IAdsService> adsService,
                                                  std::shared_ptr<IAdsLoader> adsLoader,
                                                  std::shared_ptr<ApplovinMaxConfig> config,
                                                  ILoggerService* logger, IThreadingService* threading,
                                                  ILifecycleManager& lifecycle);

    void StartUpdateTask();
    void ProcessAdsState();
    void Dispose() override;

    int Cooldown() const { return cooldown_; }
    const std::vector<mediation::AdFormat>& ReportedAds() const { return reportedAds_; }

    AdLoadWatchdog(int cooldown, std::shared_ptr<IAdsService> adsService,
                   std::shared_ptr<IAdsLoader> adsLoader, std::shared_ptr<ApplovinMaxConfig> config,
                   ILoggerService* logger, IThreadingService* threading);

private:
    static engine::Routine UpdateTask(std::shared_ptr<AdLoadWatchdog> self);
    void CheckInterstitialStatus();
    void CheckRewardedStatus();
    bool Reported(mediation::AdFormat f) const;
    void Report(mediation::AdFormat f, const char* what);

    int32_t cooldown_;
    std::shared_ptr<IAdsLoader> adsLoader_;
    std::shared_ptr<IAdsService> adsService_;
    std::shared_ptr<ApplovinMaxConfig> config_;
    bool cancelled_ = false;
    bool started_ = false;
    std::vector<mediation::AdFormat> reportedAds_;
    ILoggerService* logger_;
    IThreadingService* threading_;
};

}  // namespace kit
