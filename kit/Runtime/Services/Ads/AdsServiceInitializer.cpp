/*
 * Runs the ads start-up as a chain of callbacks watched by one polling routine. DoInitialize
 * starts ad quality and consent, then polls while the consent answer leads, by way of
 * InitAdsService and InitMaxSdk, to OnMaxSdkInitialized and the slot set-up. The callbacks and the
 * routine talk through members: maxStartedAtRealtime_ arms the time-out, maxStartFailed_ ends the
 * wait early and gaveUp_ makes a late success do nothing. The consent paths meet in InitAdsService
 * with a yes or a no, so a refusal still starts the mediation SDK.
 */
#include "kit/Runtime/Services/Ads/AdsServiceInitializer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Ads/AdsServiceConfig.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/Events/ConsentEvents.h"
#include "kit/Runtime/Services/Analytics/Events/SubsystemLoadEvent.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Analytics/SystemLoadTracking.h"
#include "kit/Runtime/Services/Data/IDataService.h"
#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "kit/Runtime/Services/Threading/IThreadingService.h"
#include "kit/Runtime/Services/Utils/TimeUtils.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/engine/Time.h"
#include "platform/mediation/AdQuality.h"
#include "platform/mediation/MediationSdk.h"

namespace kit {

namespace {
const std::string O = AdsServiceConfig::LoggerOrigin;
}

// Wraps fn so that it runs only while alive_ exists; the weak pointer does not keep the
// initializer itself alive. The return type is deduced, so this definition has to stay above its
// first use.
template <typename F>
auto AdsServiceInitializer::Guarded(F fn) {
    std::weak_ptr<bool> alive = alive_;
    return [alive, fn = std::move(fn)](auto&&... args) {
        if (alive.lock()) fn(std::forward<decltype(args)>(args)...);
    };
}

AdsServiceInitializer::AdsServiceInitializer(const AdsServiceInitializerContext& context)
    : services_(context.Services),
      lazyAdsService_(context.LazyAdsService),
      appMarketConfig_(context.AppMarketConfig) {}

bool AdsServiceInitializer::IsUsableIdfa(const std::string& idfa) {
    return !idfa.empty() && idfa != ZERO_IDFA;
}

engine::Routine AdsServiceInitializer::DoInitialize() {
    // Set before InitCmp asks for an update, so that the setting is in force when the consent
    // callbacks arrive.
    consent::ConsentInformation::SetCallbacksOnMainThread(true);
    InitAppHarbr();
    InitCmp();
    // The front is tested first, so a success seen in the same poll as the deadline still counts
    // as a success.
    while (!lazyAdsService_->IsInitialized()) {
        if (maxStartFailed_) break;  // logged where the answer came
        // Empty until InitMaxSdk runs, so time spent on consent does not count. With a start at
        // 42.0s, a poll at 51.9s keeps waiting and the first one at 52.0s or later gives up.
        if (maxStartedAtRealtime_ &&
            engine::Time::realtimeSinceStartup() - *maxStartedAtRealtime_ >= MAX_SDK_START_WAIT) {
            // Read by OnMaxSdkInitialized, which then leaves the front alone, so ads do not switch
            // on after the boot has moved past this step.
            gaveUp_ = true;
            const std::runtime_error error("no answer from the mediation SDK");
            services_.Logger->LogError(
                O,
                fmt::format("MaxSdk initialization timed out after {0:.0f}s, ads stay off",
                            MAX_SDK_START_WAIT),
                &error);
            break;
        }
        co_await engine::WaitRealtime{InitCheckInterval};
    }
}

void AdsServiceInitializer::InitAppHarbr() {
    const kit::AdConfig ads = services_.Data->AdConfig();
    if (!ads.appHarbr.enabled) return;
    // Taken before the SDK is touched, so that the load event covers the whole start.
    appHarbrStartTime_ = TimeUtils::GetSecondsSinceProcessStarted();
    auto& quality = mediation::AdQuality::Current();
    // Subscribed before the SDK is started below, so an answer given during that call is not lost.
    appHarbrInitialized_ = quality.onInitializationComplete.Subscribe(
        Guarded([this](const std::optional<std::string>& error) { OnAppHarbrInitialized(error); }));
    try {
        // A missing key is thrown so that it ends in the same catch as an SDK failure: it is
        // logged, and the consent step still follows.
        if (!ads.appHarbr.apiKey || ads.appHarbr.apiKey->empty())
            throw std::invalid_argument("AppHarbr apiKey is null or empty");
        mediation::AdQualityConfiguration configuration;
        configuration.androidApiKey = *ads.appHarbr.apiKey;
        configuration.debug = Plinquo::debugDevice();
        configuration.fullscreenAdsLimitSeconds = ads.appHarbr.limitFullscreenAdsInSeconds;
        quality.InitializeForMediation(configuration);
    } catch (const std::exception& e) {
        services_.Logger->LogError(O, "AppHarbr initialization failed", &e);
    }
}

void AdsServiceInitializer::OnAppHarbrInitialized(const std::optional<std::string>& error) {
    if (error) {
        services_.Logger->LogError(O, "AppHarbr initialization failed: [" + *error + "]", nullptr);
        return;
    }
    // For a finish of 3.47 the log line reads 3.47s, while the custom key holds the rounded 3.
    const float finish = TimeUtils::GetSecondsSinceProcessStarted();
    services_.Logger->Log(Ombrakit::LoggerOrigin, fmt::format("AppHarbr initialized @ {0:.2f}s", finish));
    services_.Logger->SetCustomKey("AppHarbr", fmt::format("{0:.0f}", finish));
    services_.Analytics->TrackEvent(SubsystemLoadEvent("AppHarbr", mediation::AdQuality::Current().Version(),
                                                       appHarbrStartTime_, finish));
}

// Chooses between the consent SDK and the game's own prompt. The SDK is asked when CMP is enabled
// and either the advertising id is usable or the config accepts an empty one; otherwise the prompt
// takes over.
void AdsServiceInitializer::InitCmp() {
    const kit::CmpConfig cmp = services_.Data->CmpConfig();
    if (!cmp.enabled) {
        services_.Logger->Log(O, "CMP disabled");
        ShowDefaultConsentDialog("configuration");
        return;
    }
    services_.Logger->Log(O, "CMP enabled");
    if (IsUsableIdfa(Plinquo::deviceIDFA()) || cmp.enabledForEmptyIdfa) {
        services_.Analytics->TrackEvent(ConsentInitEvent("UMP"));
        consent::ConsentInformation::Update(consent::ConsentRequestParameters{false},
                                            Guarded([this](std::optional<consent::FormError> error) {
                                                OnConsentInfoUpdated(std::move(error));
                                            }));
        return;
    }
    services_.Logger->LogWarning(O, "CMP disabled for an empty IDFA");
    ShowDefaultConsentDialog("empty IDFA");
}

// Turns the refreshed status into the next step. Required shows the form and continues in
// OnConsentFormDismissed, Obtained goes straight to InitAdsService with the stored choice, and
// other statuses, like an update error, fall back to the game's prompt.
void AdsServiceInitializer::OnConsentInfoUpdated(std::optional<consent::FormError> error) {
    if (error) {
        services_.Logger->LogWarning(O, fmt::format("CMP error [{0}/{1}]", error->errorCode, error->message));
        services_.Analytics->TrackEvent(ConsentErrorEvent("generic", error->errorCode));
        ShowDefaultConsentDialog("form error");
        return;
    }
    const consent::ConsentStatus status = consent::ConsentInformation::GetConsentStatus();
    services_.Logger->Log(O, fmt::format("CMP consent status : {0}", consent::ToString(status)));
    services_.Analytics->TrackEvent(ConsentStatusEvent(status));
    SystemLoadTracking::HandleConsentStatusUpdate(status);
    switch (status) {
        case consent::ConsentStatus::Required:
            consent::ConsentForm::LoadAndShowConsentFormIfRequired(Guarded(
                [this](std::optional<consent::FormError> e) { OnConsentFormDismissed(std::move(e)); }));
            return;
        case consent::ConsentStatus::Obtained:
            // Obtained says the player answered once; what they answered is their choice.
            InitAdsService(consent::ConsentInformation::GetConsentChoice() ==
                           consent::ConsentChoice::Granted);
            return;
        default:
            ShowDefaultConsentDialog("form status");
            return;
    }
}

// Last step of the form path. A form error counts as no consent and does not open the game's
// prompt, unlike an error from the status update; the ads still start, with false.
void AdsServiceInitializer::OnConsentFormDismissed(std::optional<consent::FormError> error) {
    if (error) {
        services_.Logger->LogWarning(
            O, fmt::format("CMP form error [{0}/{1}]", error->errorCode, error->message));
        services_.Analytics->TrackEvent(ConsentErrorEvent("form", error->errorCode));
        InitAdsService(false);
        return;
    }
    const consent::ConsentChoice choice = consent::ConsentInformation::GetConsentChoice();
    if (choice == consent::ConsentChoice::Granted) {
        services_.Logger->Log(O, "CMP consent granted");
        services_.Analytics->TrackEvent(ConsentGrantedEvent());
    } else {
        services_.Logger->LogWarning(O,
                                     fmt::format("CMP consent not granted : {0}", consent::ToString(choice)));
    }
    InitAdsService(choice == consent::ConsentChoice::Granted);
}

// The callers are plain functions that cannot await, so the routine is handed to the threading
// service to run.
void AdsServiceInitializer::ShowDefaultConsentDialog(const std::string& reason) {
    services_.Threading->ExecuteOnMainThread(ShowDefaultConsentDialogRoutine(reason));
}

// The reason is taken by value because the routine can outlive the caller's string. Without a live
// extension nobody is asked, agreed stays false and the SDK starts without consent.
engine::Routine AdsServiceInitializer::ShowDefaultConsentDialogRoutine(std::string reason) {
    // Copied before the wait, because afterwards the initializer may be gone and alive_ could not
    // be read. This copy lives in the routine's own frame.
    std::weak_ptr<bool> alive = alive_;
    bool agreed = false;
    if (IOmbrakitExtension* extension = services_.LiveExtension()) {
        services_.Logger->Log(O, "CMP show default dialog : " + reason);
        services_.Analytics->TrackEvent(ConsentInitEvent("default"));
        if (engine::Routine prompt = extension->ShowDefaultConsentDialog()) co_await std::move(prompt);
        // The game's prompt ends only once the player agreed (now or in an earlier run).
        agreed = true;
    }
    if (alive.lock()) InitAdsService(agreed);
}

// Builds the chain from the inside out, since each layer takes the one below it. AmazonAdsLoader
// wraps the mediation loader and AppHarbrAdsLoader wraps that; the service is built on the
// outermost loader and then put behind the rate limiter. The front is not switched yet, that waits
// for the SDK's answer.
void AdsServiceInitializer::InitAdsService(bool userConsent) {
    if (lazyAdsService_->IsInitialized()) {
        services_.Logger->LogWarning(O, "AdsService already initialized");
        return;
    }
    config_ = std::make_shared<ApplovinMaxConfig>(services_.Data, appMarketConfig_);
    maxLoader_ = std::make_shared<ApplovinMaxAdsLoader>(services_, config_);
    amazonLoader_ = std::make_shared<AmazonAdsLoader>(maxLoader_, services_, config_);
    appHarbrLoader_ = std::make_shared<AppHarbrAdsLoader>(amazonLoader_, services_, config_);
    maxService_ = std::make_shared<ApplovinMaxAdsService>(appHarbrLoader_, services_, config_);
    rateLimited_ = std::make_shared<RateLimitedAdsService>(maxService_, services_);
    const kit::AdConfig ads = services_.Data->AdConfig();
    // Stays null when disabled, which InitMaxSdkAdUnits checks. The watchdog is only created here;
    // its task starts once the slots are set up.
    if (ads.adLoadWatchdog.enabled)
        adLoadWatchdog_ =
            AdLoadWatchdog::Create(ads.adLoadWatchdog.cooldown, rateLimited_, appHarbrLoader_, config_,
                                   services_.Logger, services_.Threading, Ombrakit::LifecycleManager());
    InitMaxSdk(userConsent);
}

// Consent is passed on and the listeners are in place before Initialize, so the start already
// knows the player's answer and an early callback is not missed.
void AdsServiceInitializer::InitMaxSdk(bool userConsent) {
    SystemLoadTracking::Current().ApplovinMaxInitStartTime = TimeUtils::GetSecondsSinceProcessStarted();
    // Arms the time-out in DoInitialize. The line above takes process time for analytics; this one
    // must use the same clock as the polling loop.
    maxStartedAtRealtime_ = engine::Time::realtimeSinceStartup();
    auto& sdk = mediation::MediationSdk::Current();
    userConsent_ = userConsent;
    sdk.SetHasUserConsent(userConsent);
    callbackListener_.Init(services_);
    maxSdkInitialized_ = sdk.onSdkInitialized.Subscribe(Guarded(
        [this](const mediation::SdkConfiguration& configuration) { OnMaxSdkInitialized(configuration); }));
    sdk.Initialize();
}

void AdsServiceInitializer::OnMaxSdkInitialized(const mediation::SdkConfiguration& configuration) {
    if (!configuration.isSuccessfullyInitialized) {
        services_.Logger->LogError(O, "MaxSdk initialization failure", nullptr);
        // Lets DoInitialize leave at its next poll instead of sitting out the rest of the wait.
        maxStartFailed_ = true;
        return;
    }
    if (gaveUp_) {
        services_.Logger->LogWarning(O, "MaxSdk initialized after the start-up gave up on it, ads stay off");
        return;
    }
    services_.Logger->SetCustomKey("Country", configuration.countryCode);
    services_.Analytics->TrackEvent(
        ApplovinMaxInitStatusEvent(mediation::MediationSdk::Current().GetAvailableMediatedNetworks()));
    InitMaxSdkAdUnits();
}

// Works through the outermost loader, so the wrapping layers take part. In an enabled slot the
// Initialize call comes before the create or load, because AmazonAdsLoader makes its bid request
// there and a slot without a request goes to mediation with no bid. A disabled slot only logs a
// warning.
void AdsServiceInitializer::InitMaxSdkAdUnits() {
    IAdsLoader& loader = *appHarbrLoader_;
    if (config_->BannerEnabled()) {
        loader.InitializeBanner();
        loader.CreateBanner();
    } else {
        services_.Logger->LogWarning(O, "AD Banner slot disabled");
    }
    if (config_->MrecEnabled()) {
        loader.InitializeMrec();
        loader.CreateMrec();
    } else {
        services_.Logger->LogWarning(O, "AD MREC slot disabled");
    }
    if (config_->InterEnabled()) {
        loader.InitializeInterstitial();
        loader.LoadInterstitial();
    } else {
        services_.Logger->LogWarning(O, "AD Interstitial slot disabled");
    }
    if (config_->RewardEnabled()) {
        loader.InitializeRewarded();
        loader.LoadRewarded();
    } else {
        services_.Logger->LogWarning(O, "AD Rewarded slot disabled");
    }
    // This is what ends the wait in DoInitialize. It comes after the slot set-up, so the game does
    // not reach the chain half prepared, and before the watchdog task starts.
    lazyAdsService_->Initialize(rateLimited_);
    if (adLoadWatchdog_) adLoadWatchdog_->StartUpdateTask();
    auto& sdk = mediation::MediationSdk::Current();
    // A debug device is required either way; the config or the Plinquo switch is then enough.
    if (Plinquo::debugDevice() && (config_->ShowMediationDebugger() || Plinquo::mediationDebugger()))
        sdk.ShowMediationDebugger();
    const float finish = TimeUtils::GetSecondsSinceProcessStarted();
    services_.Logger->Log(Ombrakit::LoggerOrigin, fmt::format("AppLovin MAX initialized @ {0:.2f}s", finish));
    // InitMaxSdk sets the start; if it were empty, the event would report a duration of zero.
    const float start = SystemLoadTracking::Current().ApplovinMaxInitStartTime.value_or(finish);
    services_.Analytics->TrackEvent(SubsystemLoadEvent("AppLovinMax", sdk.Version(), start, finish));
}

}  // namespace kit
