#pragma once
// The single entry point of the publisher service kit.
//
// Static part: the services reached from anywhere, at any time. The logger, the ads and analytics
// fronts and the lifecycle manager exist from the first use (the fronts answer or buffer until the
// real services come); the dispatcher is made by the first use of Threading(); the data service
// answers from the boot's data step on, and the instance, campaign-type, store and build-info
// services once the boot has finished; before that they raise "Ombrakit is not initialized".
//
// Component part: one facade in the "Loader" scene, kept across scenes, whose creation starts the
// boot: twelve steps, each resuming on a later frame, then the post-init work one second later.
// A second facade destroys its own object.
//
// The state lives in the running engine::Runtime, so a new runtime starts with a fresh kit.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "kit/Runtime/Config/AppRegistrySettings.h"
#include "kit/Runtime/OmbrakitExtension.h"
#include "kit/Runtime/Services/Ads/IAdsService.h"
#include "kit/Runtime/Services/Ads/LazyAdsService.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Analytics/LazyAnalyticsService.h"
#include "kit/Runtime/Services/AppStore/IAppStoreService.h"
#include "kit/Runtime/Services/BuildInfo/IBuildInfoService.h"
#include "kit/Runtime/Services/Data/IDataService.h"
#include "kit/Runtime/Services/Lifecycle/ILifecycleManager.h"
#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "kit/Runtime/Services/Logger/SecretRedactor.h"
#include "kit/Runtime/Services/Threading/IThreadingService.h"
#include "kit/Runtime/Services/UA/IUAService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace kit {

class OmbrakitMainThreadDispatcher;

class Ombrakit : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "Ombrakit";
    static constexpr const char* Version = "1.4.2-rc1";
    static constexpr float InitCheckInterval = 0.1f;  // real seconds between polls of the platform client
    static constexpr float PostInitDelay = 1.0f;      // game seconds from the end of the boot to post-init
    static constexpr float AnrWatchdogDelay = 5.0f;   // game seconds from post-init to the watchdog
    static constexpr float FirebaseRemoteConfigTimeout = 10.0f;  // seconds of the post-init timing probe
    static constexpr const char* LoggerOrigin = "Ombrakit";
    static constexpr const char* NOT_INITIALIZED = "Ombrakit is not initialized";

    using IExtension = IOmbrakitExtension;
    // The interface the editor restricts `extension` to.
    struct InterfaceTypeAttribute {
        std::type_index Value = typeid(IExtension);
    };

    // --- Static accessors. ---
    static ILoggerService& Logger();
    static IAdsService& Ads();
    static IAnalyticsService& Analytics();
    static ILifecycleManager& LifecycleManager();
    static IThreadingService& Threading();
    static OmbrakitMainThreadDispatcher& Dispatcher();  // Threading() as the component
    static IDataService& Data();
    static Ombrakit& Instance();
    static IBuildInfoService& BuildInfoService();
    static IUAService& UA();
    static IAppStoreService& AppStore();
    // True once the boot has finished; never raises.
    static bool Initialized();
    // Loads the build settings on first use; raises "Failed to load App Registry Settings : not
    // found" (every time) while they cannot be loaded.
    static const AppRegistrySettings& Settings();
    static const AppMarketConfig& CurrentAppMarketConfig();
    static bool IsDebugDevice();
    // Secret values the kit learnt; every log line and report is masked with it.
    static SecretRedactor& Secrets();

    // --- Seams of the boot, called by it in this order (tests call them to skip the boot). ---
    static void SetDataService(std::shared_ptr<IDataService> service);
    static void SetAnalyticsService(std::shared_ptr<IAnalyticsService> service);
    static void SetAdsService(std::shared_ptr<IAdsService> service);
    static void SetAppStoreService(std::shared_ptr<IAppStoreService> service);
    // Initialized() turns true; with a facade, Instance() answers it.
    static void MarkInitialized(Ombrakit* instance = nullptr);
    static LazyAdsService& LazyAds();
    static LazyAnalyticsService& LazyAnalytics();

    // --- Component part. ---
    // The loader; anything that is no IExtension counts as none.
    engine::Ref<engine::Component> extension;

    // The boot's step being run or waited on (0 to 11; -1 before the boot; 12 once it ended),
    // and the frame each step began in.
    int BootStep() const { return bootStep_; }
    const std::vector<std::pair<int, int64_t>>& BootTrace() const { return bootTrace_; }

    void Serialize(engine::Fields& f) override;

    engine::Routine Init();
    void RunPostInit();
    void OnPostInit();
    void InitializeAnrWatchdog();
    engine::Routine LoadFirebaseRemoteConfig();
    static void ValidatePlinquoRemoteConfig();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Statics;
    static Statics& State();
    IExtension* Extension() const;
    void BeginStep(int step);
    engine::Routine InitPlinquo();
    engine::Routine UpdateLogger();
    engine::Routine PostInitLater();
    engine::Routine AnrWatchdogLater();

    int bootStep_ = -1;
    std::vector<std::pair<int, int64_t>> bootTrace_;
    float bootStartTime_ = 0;
    bool booting_ = false;  // this facade started the boot
};

}  // namespace kit
