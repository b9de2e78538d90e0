/*
 * Boots the kit in numbered steps and gives static access to its services. Awake admits one facade
 * and starts Init, a coroutine that suspends between steps and stores each service in Statics, a
 * service of the running engine::Runtime. Later steps use what earlier ones stored, so their order
 * matters: analytics and session tracking need the data service, and exception tracking reads the
 * remote configuration that the platform client provides. MarkInitialized then opens the accessors
 * that check the flag. Work that can wait, such as the watchdog and the remote configuration
 * probe, runs in separate routines afterwards.
 */
#include "kit/Runtime/Ombrakit.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "kit/Runtime/Config/AppRegistrySettingsResolver.h"
#include "kit/Runtime/Firebase/FirebaseInit.h"
#include "kit/Runtime/OmbrakitBaseServices.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Ads/AdsServiceInitializerFactory.h"
#include "kit/Runtime/Services/Analytics/AnalyticsService.h"
#include "kit/Runtime/Services/Analytics/Events/FirstGameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/GameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/SubsystemLoadEvent.h"
#include "kit/Runtime/Services/Analytics/SystemLoadTracking.h"
#include "kit/Runtime/Services/AppStore/AppStoreService.h"
#include "kit/Runtime/Services/BuildInfo/BuildInfoService.h"
#include "kit/Runtime/Services/Data/DataService.h"
#include "kit/Runtime/Services/Data/PlinquoConfigResolver.h"
#include "kit/Runtime/Services/Exceptions/OmbrakitExceptionTracker.h"
#include "kit/Runtime/Services/Lifecycle/LifecycleManager.h"
#include "kit/Runtime/Services/Logger/AnalyticsLoggerOutput.h"
#include "kit/Runtime/Services/Logger/CrashlyticsLoggerOutput.h"
#include "kit/Runtime/Services/Logger/EngineConsoleLoggerOutput.h"
#include "kit/Runtime/Services/Logger/LoggerService.h"
#include "kit/Runtime/Services/Session/OmbrakitSessionTracker.h"
#include "kit/Runtime/Services/Threading/OmbrakitMainThreadDispatcher.h"
#include "kit/Runtime/Services/UA/UAService.h"
#include "kit/Runtime/Services/Utils/AnrWatchdog.h"
#include "kit/Runtime/Services/Utils/TimeUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/http/HttpClient.h"

namespace kit {

namespace {
// Every line the kit logs goes out masked.
class RedactingLogger : public LoggerService {
public:
    RedactingLogger(std::vector<std::shared_ptr<ILoggerOutput>> outputs, SecretRedactor& secrets)
        : LoggerService(std::move(outputs)), secrets_(secrets) {}
    // Masking happens ahead of the base class, so outputs added later through AddOutput get masked
    // messages too. The origin passes through unchanged.
    void Log(const std::string& origin, const std::string& message) override {
        LoggerService::Log(origin, secrets_.Redact(message));
    }
    void LogWarning(const std::string& origin, const std::string& message) override {
        LoggerService::LogWarning(origin, secrets_.Redact(message));
    }
    void LogError(const std::string& origin, const std::string& message, const std::exception* e) override {
        LoggerService::LogError(origin, secrets_.Redact(message), e);
    }
    // Only the value is masked; the key is passed on as given.
    void SetCustomKey(const std::string& key, const std::string& value) override {
        LoggerService::SetCustomKey(key, secrets_.Redact(value));
    }

private:
    // Held by reference, so the redactor must outlive the logger.
    SecretRedactor& secrets_;
};

// Does not return: the accessors rely on the throw, since they dereference the missing pointer
// right after the call.
void NotInitialized() {
    throw engine::InvalidOperationException(Ombrakit::NOT_INITIALIZED);
}
}  // namespace

// Made in this order on first use: the logger (console output only), the ads front, the analytics
// front, the lifecycle manager.
struct Ombrakit::Statics {
    // Must stay declared before logger, whose initializer takes a reference to it; members are
    // also destroyed in reverse order, so it goes after logger's own hold is released.
    SecretRedactor secrets;
    std::shared_ptr<LoggerService> logger = std::make_shared<RedactingLogger>(
        std::vector<std::shared_ptr<ILoggerOutput>>{std::make_shared<EngineConsoleLoggerOutput>()}, secrets);
    LazyAdsService adsService;
    LazyAnalyticsService analyticsService;
    kit::LifecycleManager lifecycleManager;
    engine::Ref<OmbrakitMainThreadDispatcher> dispatcher;
    // Empty until the first call of Settings().
    std::optional<AppRegistrySettings> settings;
    std::shared_ptr<IDataService> dataService;
    std::shared_ptr<IBuildInfoService> buildInfoService;
    std::shared_ptr<IUAService> uaService;
    std::shared_ptr<IAppStoreService> appStoreService;
    std::unique_ptr<IAdsServiceInitializer> adsInitializer;  // lives on: late SDK callbacks reach it
    // Stays true once Awake has admitted a facade, which closes the gap between the start of the
    // boot and the moment instance and initialized are set.
    bool loading = false;
    bool initialized = false;
    engine::Ref<Ombrakit> instance;
};

Ombrakit::Statics& Ombrakit::State() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Ombrakit needs a running engine::Runtime");
    return rt->GetService<Statics>();
}

// --- Static accessors. ---

ILoggerService& Ombrakit::Logger() {
    return *State().logger;
}
// Returns the front, not the service behind it, so a reference taken before SetAdsService goes on
// working afterwards.
IAdsService& Ombrakit::Ads() {
    return State().adsService;
}
IAnalyticsService& Ombrakit::Analytics() {
    return State().analyticsService;
}
ILifecycleManager& Ombrakit::LifecycleManager() {
    return State().lifecycleManager;
}
SecretRedactor& Ombrakit::Secrets() {
    return State().secrets;
}
LazyAdsService& Ombrakit::LazyAds() {
    return State().adsService;
}
LazyAnalyticsService& Ombrakit::LazyAnalytics() {
    return State().analyticsService;
}

IThreadingService& Ombrakit::Threading() {
    return Dispatcher();
}

OmbrakitMainThreadDispatcher& Ombrakit::Dispatcher() {
    Statics& s = State();
    // The Ref yields null when no dispatcher has been made or its object is gone; a new object is
    // then created, so callers get a live one.
    if (OmbrakitMainThreadDispatcher* d = s.dispatcher.Get()) return *d;
    engine::GameObject* go = engine::GameObject::Create(OmbrakitMainThreadDispatcher::OBJECT_NAME);
    auto* d = go->AddComponent<OmbrakitMainThreadDispatcher>();
    s.dispatcher = d;
    return *d;
}

bool Ombrakit::Initialized() {
    engine::Runtime* rt = engine::Runtime::Current();
    // FindService keeps this a pure question: it does not throw without a runtime, which lets the
    // event builder ask before it calls UA().
    Statics* s = rt ? rt->FindService<Statics>() : nullptr;
    return s && s->initialized;
}

IDataService& Ombrakit::Data() {
    Statics& s = State();
    // Checks the pointer but not the initialized flag, because boot steps 6 and 9 need the data
    // service before step 10 sets that flag.
    if (!s.dataService) NotInitialized();
    return *s.dataService;
}

Ombrakit& Ombrakit::Instance() {
    Statics& s = State();
    Ombrakit* o = s.instance.Get();
    if (!s.initialized || !o) NotInitialized();
    return *o;
}

IBuildInfoService& Ombrakit::BuildInfoService() {
    Statics& s = State();
    // Step 0 already stores the service, yet this accessor refuses until step 10; the boot itself
    // uses its local pointer.
    if (!s.initialized || !s.buildInfoService) NotInitialized();
    return *s.buildInfoService;
}

IUAService& Ombrakit::UA() {
    Statics& s = State();
    if (!s.initialized || !s.uaService) NotInitialized();
    return *s.uaService;
}

IAppStoreService& Ombrakit::AppStore() {
    Statics& s = State();
    if (!s.initialized || !s.appStoreService) NotInitialized();
    return *s.appStoreService;
}

const AppRegistrySettings& Ombrakit::Settings() {
    Statics& s = State();
    // Loaded once. The first call also registers ten values for masking: the Facebook client token
    // and three values for each of three markets.
    if (!s.settings) {
        s.settings = AppRegistrySettingsResolver::Load();
        const AppRegistryConfig& c = s.settings->config;
        s.secrets.Add(c.facebook.clientToken);
        // The list holds addresses, so the market sections are not copied.
        for (const AppMarketConfig* m : {&c.android.googlePlay, &c.android.amazonStore, &c.ios}) {
            s.secrets.Add(m->adjustAppToken);
            s.secrets.Add(m->applovin.sdkKey);
            s.secrets.Add(m->plinquoAppToken);
        }
    }
    return *s.settings;
}

const AppMarketConfig& Ombrakit::CurrentAppMarketConfig() {
    // The Google Play section is returned whatever the platform. The reference points into the
    // stored settings.
    return Settings().config.android.googlePlay;
}

bool Ombrakit::IsDebugDevice() {
    return Plinquo::debugDevice();
}

void Ombrakit::SetDataService(std::shared_ptr<IDataService> service) {
    // A null argument throws before anything is stored, so the previous service stays. A
    // successful call drops the kit's hold on the old one, so references taken earlier from Data()
    // may end with it.
    if (!service) throw engine::ArgumentNullException("service");
    State().dataService = std::move(service);
}

void Ombrakit::SetAnalyticsService(std::shared_ptr<IAnalyticsService> service) {
    State().analyticsService.Initialize(std::move(service));
}

void Ombrakit::SetAdsService(std::shared_ptr<IAdsService> service) {
    State().adsService.Initialize(std::move(service));
}

void Ombrakit::SetAppStoreService(std::shared_ptr<IAppStoreService> service) {
    if (!service) throw engine::ArgumentNullException("service");
    State().appStoreService = std::move(service);
}

void Ombrakit::MarkInitialized(Ombrakit* instance) {
    Statics& s = State();
    s.instance = instance;
    // The campaign type is there from the boot's fifth step; a kit marked initialized without
    // the boot gets it too.
    if (!s.uaService) s.uaService = std::make_shared<UAService>();
    // Set last, so the accessors that check it find instance and uaService in place.
    s.initialized = true;
}

// --- Component part. ---

void Ombrakit::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("extension", extension);
}

void Ombrakit::Awake() {
    Statics& s = State();
    // Refuses a second facade in three cases: one is alive, the kit was marked initialized without
    // a boot, or a boot is under way. The whole game object is destroyed, and booting_ stays unset
    // on it.
    if (s.instance.Get() || s.initialized || s.loading) {
        engine::Destroy(gameObject());
        return;
    }
    s.loading = true;
    booting_ = true;
    // The boot runs as a routine of this component and spans many frames, so its object has to
    // survive a scene change.
    engine::Runtime::Current()->DontDestroyOnLoad(gameObject());
    StartRoutine(Init());
}

// Only the facade that booted disposes: a refused second one must not end the services of the first.
void Ombrakit::OnDestroy() {
    // LifecycleManager() goes through State(), which throws without a runtime; the check keeps a
    // late destruction from throwing.
    if (booting_ && engine::Runtime::Current()) LifecycleManager().Dispose();
}

Ombrakit::IExtension* Ombrakit::Extension() const {
    // Null when nothing is assigned or the object does not implement IExtension, so callers test
    // the result.
    return dynamic_cast<IExtension*>(extension.Get());
}

void Ombrakit::BeginStep(int step) {
    bootStep_ = step;
    // Pairs the step with the frame it began in, which shows afterwards how many frames a step
    // took.
    bootTrace_.emplace_back(step, engine::Runtime::Current()->FrameCount());
}

engine::Routine Ombrakit::Init() {
    Statics& s = State();
    // 0: build info.
    BeginStep(0);
    bootStartTime_ = TimeUtils::GetSecondsSinceProcessStarted();
    Logger().SetCustomKey("Ombrakit", Version);
    Logger().Log(LoggerOrigin, fmt::format("Initializing @ {0:.2f}s", bootStartTime_));
    auto buildInfo = std::make_shared<kit::BuildInfoService>();
    s.buildInfoService = buildInfo;
    if (const auto* info = buildInfo->BuildInfo())
        Logger().Log(LoggerOrigin,
                     "BuildInfoService is ready : id [" + info->Id + "] git ref [" + info->GitRef + "]");
    else
        Logger().LogError(LoggerOrigin, "BuildInfoService is not available");
    co_await engine::NextFrame{};

    // 1: the game's pre-init hook.
    BeginStep(1);
    IExtension* ext = Extension();
    // An absent extension and an empty routine are treated alike: the boot waits one frame and
    // goes on.
    if (engine::Routine preInit = ext ? ext->OnPreInit() : engine::Routine())
        co_await std::move(preInit);
    else
        co_await engine::NextFrame{};

    // 2: the platform client, waited for without a time-out.
    BeginStep(2);
    co_await InitPlinquo();

    // 3: exception tracking.
    BeginStep(3);
    auto* tracker = gameObject()->AddComponent<OmbrakitExceptionTracker>();
    // Read after step 2, when the platform client is initialized. The reference is used up before
    // the next suspension, so a later change of the configuration cannot affect it midway.
    const ExceptionTracking& tracking = Plinquo::remoteConfig().exceptionTracking();
    if (tracking.enabled)
        tracker->Init(tracking.timeout, tracking.logLevels);
    else
        tracker->Disable();
    co_await engine::NextFrame{};

    // 4: data service.
    BeginStep(4);
    SetDataService(std::make_shared<DataService>(std::make_shared<PlinquoConfigResolver>()));
    co_await engine::NextFrame{};

    // 5: campaign type.
    BeginStep(5);
    s.uaService = std::make_shared<UAService>();
    co_await engine::NextFrame{};

    // 6: analytics.
    BeginStep(6);
    // The pointers to analytics and ads lead to the fronts, so this bundle stays usable although
    // the real services are installed later.
    OmbrakitBaseServices services{&Logger(), buildInfo.get(), &Data(), &Analytics(),
                                  &Ads(),    &Threading(),    ext,     {}};
    if (ext) services.ExtensionObject = extension;
    // The dependency check is begun in that component's Start, not here, and the boot does not
    // wait for it; events for Firebase queue until it is ready.
    gameObject()->AddComponent<FirebaseInit>();
    IDataService& data = Data();
    SetAnalyticsService(std::make_shared<AnalyticsService>(data.CpaEvents(), data.CurrentConfigVersion(),
                                                           data.InitialConfigVersion()));
    // Sent ahead of the game start event, so on a first launch the two are tracked in this order.
    if (data.IsFirstGameStart()) Analytics().TrackEvent(FirstGameStartEvent());
    Analytics().TrackEvent(GameStartEvent(data.SessionSerialNumber(), Plinquo::isLocalConfig()));
    co_await engine::NextFrame{};

    // 7: ads, waited for without a time-out; the kit reaches ads only through the front.
    BeginStep(7);
    {
        // The context lives in the coroutine frame, so it stays valid while Initialize is awaited.
        AdsServiceInitializerContext context{services, &LazyAds(), CurrentAppMarketConfig()};
        s.adsInitializer = AdsServiceInitializerFactory::Create(context);
        co_await s.adsInitializer->Initialize();
    }

    // 8: in-app review.
    BeginStep(8);
    SetAppStoreService(std::make_shared<AppStoreService>());
    co_await engine::NextFrame{};

    // 9: session tracking.
    BeginStep(9);
    gameObject()->AddComponent<OmbrakitSessionTracker>()->Init(s.dataService);
    co_await engine::NextFrame{};

    // 10: initialized.
    BeginStep(10);
    // Comes before the finishing event is tracked, because event building adds the campaign type
    // only once the kit reports itself initialized.
    MarkInitialized(this);
    const float finish = TimeUtils::GetSecondsSinceProcessStarted();
    Logger().Log(LoggerOrigin, fmt::format("Initialized @ {0:.2f}s", finish));
    Analytics().TrackEvent(SubsystemLoadEvent("Ombrakit", Version, bootStartTime_, finish));
    co_await UpdateLogger();

    // 11: post-init, one second later.
    BeginStep(11);
    RunPostInit();
    // RunPostInit merely starts a routine, so 12 is set before OnPostInit has run. It is assigned
    // directly, so the trace ends with step 11.
    bootStep_ = 12;
}

engine::Routine Ombrakit::InitPlinquo() {
    SystemLoadTracking::Times& times = SystemLoadTracking::Current();
    times.PlinquoInitStarted = TimeUtils::GetSecondsSinceProcessStarted();
    // Init is called only from the initial state; if something else has already started the
    // client, this just waits for it.
    if (Plinquo::CurrentState() == Plinquo::State::Initial) Plinquo::Init();
    // Polling in real time goes on while game time is paused. The recorded finish can lag the
    // actual one by about one check interval.
    while (Plinquo::CurrentState() != Plinquo::State::Initialized)
        co_await engine::WaitRealtime{InitCheckInterval};
    times.PlinquoInitialized = TimeUtils::GetSecondsSinceProcessStarted();
}

engine::Routine Ombrakit::UpdateLogger() {
    // These outputs join after the boot's own lines were written; nothing here replays the earlier
    // lines to them.
    Logger().AddOutput(std::make_shared<CrashlyticsLoggerOutput>());
    Logger().AddOutput(std::make_shared<AnalyticsLoggerOutput>());
    co_await engine::NextFrame{};
}

void Ombrakit::RunPostInit() {
    StartRoutine(PostInitLater());
}

engine::Routine Ombrakit::PostInitLater() {
    co_await engine::WaitSeconds{PostInitDelay};
    OnPostInit();
}

void Ombrakit::OnPostInit() {
    StartRoutine(LoadFirebaseRemoteConfig());
    // The flag is read once, now; a watchdog that is off at this point is not started later by
    // this path.
    if (Data().AnrWatchdogConfig().enabled) StartRoutine(AnrWatchdogLater());
    ValidatePlinquoRemoteConfig();
}

engine::Routine Ombrakit::AnrWatchdogLater() {
    co_await engine::WaitSeconds{AnrWatchdogDelay};
    InitializeAnrWatchdog();
}

void Ombrakit::InitializeAnrWatchdog() {
    // The timeout is read after the delay, so it is the value in force when the watchdog starts,
    // passed on without conversion.
    AnrWatchdog::Initialize(Data().AnrWatchdogConfig().timeout);
}

engine::Routine Ombrakit::LoadFirebaseRemoteConfig() {
    // A copy, so the text does not depend on the settings while the request is under way. An empty
    // address means no probe and no event.
    const std::string url = Settings().config.firebase.remoteConfigUrl;
    if (url.empty()) co_return;
    // A timing probe: only how long the answer took matters, its body is dropped.
    const float start = TimeUtils::GetSecondsSinceProcessStarted();
    http::RequestHandle handle =
        http::HttpClient::Current().Send(http::Request::Get(url).SetTimeout(FirebaseRemoteConfigTimeout));
    co_await handle.Wait();
    // The reference belongs to the handle, which stays in the coroutine frame until the routine
    // ends.
    const http::Response& response = handle.GetResponse();
    // A failed request is logged and leaves no timing event, so the tracked timings cover
    // successful answers only.
    if (!response.IsSuccess()) {
        Logger().LogError(LoggerOrigin, "Firebase remote config load error [" + response.error + "]");
        co_return;
    }
    const float finish = TimeUtils::GetSecondsSinceProcessStarted();
    // The log shows a duration while the event carries both clock readings: with start 12.5 and
    // finish 13.0 the line says 0.50s and the event gets 12.5 and 13.0.
    Logger().Log(LoggerOrigin, fmt::format("Firebase remote config loaded @ {0:.2f}s", finish - start));
    Analytics().TrackEvent(SubsystemLoadEvent("RemoteConfig", Version, start, finish));
}

void Ombrakit::ValidatePlinquoRemoteConfig() {
    // An empty version is only reported; the kit stays initialized and keeps running.
    if (!Plinquo::remoteConfigVersion().empty()) return;
    const std::runtime_error error("PlinquoRemoteConfig version is empty");
    Logger().LogError(LoggerOrigin, "Remote config is not set", &error);
}

}  // namespace kit
