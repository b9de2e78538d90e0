/*
 * Takes tracked events, holds them until the kit is initialized, then updates the shared game
 * context and passes them to the handler registry. The first event tracked after initialization
 * flushes the queue ahead of itself. Each event is counted, has its side effects applied (crash
 * report, session, level, CPA) and is then dispatched, so its sinks see the updated context. One
 * recursive lock guards the queue, the handler table and this delivery. The constructor also
 * starts the attribution SDK, whose changes go straight to Plinquo and Firebase without passing
 * through the queue.
 */
#include "kit/Runtime/Services/Analytics/AnalyticsService.h"

#include <fmt/format.h>

#include <climits>
#include <exception>
#include <nlohmann/json.hpp>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Analytics/AnalyticsServiceConfig.h"
#include "kit/Runtime/Services/Analytics/Cpa/CpaEventsService.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/Events/CpaAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/Events/OmbrakitExceptionEvent.h"
#include "kit/Runtime/Services/Analytics/Handlers/AdEventHandlers.h"
#include "kit/Runtime/Services/Analytics/Handlers/ConsentEventHandlers.h"
#include "kit/Runtime/Services/Analytics/Handlers/EngineEventHandlers.h"
#include "kit/Runtime/Services/Analytics/Handlers/LevelEventHandlers.h"
#include "kit/Runtime/Services/Analytics/SystemLoadTracking.h"
#include "kit/Runtime/Services/Utils/TimeUtils.h"
#include "platform/attribution/Adjust.h"
#include "platform/firebase/Crashlytics.h"

namespace kit {

namespace {
const char* const Origin = AnalyticsServiceConfig::LoggerOrigin;

// Takes null for exceptions that don't derive from std::exception.
void LogTrackError(const std::exception* e) {
    Ombrakit::Logger().LogError(Origin, "TrackEvent error", e);
}
}  // namespace

// The ordered type keeps the keys in the order written here. A missing cost becomes JSON null,
// which keeps it distinct from a cost of 0. dump() throws on text that isn't valid UTF-8, so
// callers need a catch.
std::string AttributionInfo::ToJson() const {
    nlohmann::ordered_json j;
    j["adid"] = adid;
    j["network"] = network;
    j["campaign"] = campaign;
    j["adgroup"] = adgroup;
    j["creative"] = creative;
    j["trackerToken"] = trackerToken;
    j["currency"] = currency;
    j["cost"] = cost ? nlohmann::ordered_json(*cost) : nlohmann::ordered_json();
    return j.dump();
}

// The order matters: the context is filled first because StartAdjust reads the versions from it,
// and the built-in handlers are registered before the load events are tracked, since an event
// dispatched without a handler is dropped with a warning. Two handlers here for the same event
// type would make the constructor throw.
AnalyticsService::AnalyticsService(std::vector<CpaEvent> cpaEvents, std::string currentConfigVersion,
                                   std::string initialConfigVersion)
    : cpaEvents_(std::move(cpaEvents)) {
    _gameContext.CurrentConfigVersion = std::move(currentConfigVersion);
    _gameContext.InitialConfigVersion = std::move(initialConfigVersion);

    RegisterEventHandler(std::make_shared<EngineLoadEventHandler>());
    RegisterEventHandler(std::make_shared<SubsystemLoadEventHandler>());
    RegisterEventHandler(std::make_shared<FirstGameStartEventHandler>());
    RegisterEventHandler(std::make_shared<GameStartEventHandler>());
    RegisterEventHandler(std::make_shared<LevelStartEventHandler>());
    RegisterEventHandler(std::make_shared<LevelRestartEventHandler>());
    RegisterEventHandler(std::make_shared<LevelCompleteEventHandler>());
    RegisterEventHandler(std::make_shared<LevelFailEventHandler>());
    RegisterEventHandler(std::make_shared<AdLoadedEventHandler>());
    RegisterEventHandler(std::make_shared<AdLoadFailedEventHandler>());
    RegisterEventHandler(std::make_shared<AdNoFillEventHandler>());
    RegisterEventHandler(std::make_shared<AdRequestEventHandler>());
    RegisterEventHandler(std::make_shared<AdRevenuePaidEventHandler>());
    RegisterEventHandler(std::make_shared<AdShownEventHandler>());
    RegisterEventHandler(std::make_shared<AdStartEventHandler>());
    RegisterEventHandler(std::make_shared<AdRewardReceivedEventHandler>());
    RegisterEventHandler(std::make_shared<ConsentInitEventHandler>());
    RegisterEventHandler(std::make_shared<ConsentStatusEventHandler>());
    RegisterEventHandler(std::make_shared<ConsentErrorEventHandler>());
    RegisterEventHandler(std::make_shared<ConsentGrantedEventHandler>());
    RegisterEventHandler(std::make_shared<FirebaseExceptionEventHandler>());
    RegisterEventHandler(std::make_shared<ApplovinMaxInitStatusEventHandler>());
    RegisterEventHandler(CpaAnalyticsEvent::Handler());
    RegisterEventHandler(OmbrakitExceptionEvent::Handler());

    // Built from the member, since the parameter has already been moved from.
    _cpaEventsService = std::make_unique<CpaEventsService>(*this, cpaEvents_);
    StartAdjust();
    ReportSystemLoadTracking();
}

// Defined here because deleting the CPA service through its unique_ptr needs the complete type,
// which this file includes.
AnalyticsService::~AnalyticsService() = default;

// Throws to the caller on a null handler or a taken event type, unlike Track, which logs its
// failures.
void AnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    _handlers.Register(std::move(eventHandler));
}

size_t AnalyticsService::PendingCount() {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return _eventsQueue.size();
}

size_t AnalyticsService::HandlerCount() {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return _handlers.Count();
}

// Queues the call or delivers it, and lets no exception from either reach the caller.
// Initialization itself doesn't flush the queue: queued events wait for the next Track call, which
// replays them in their tracked order and then handles its own event.
void AnalyticsService::Track(AnalyticsEventCall call) {
    try {
        // Held through the delivery as well, so events from several threads are handled one at a
        // time. It is recursive so that an event tracked on the same thread while another is being
        // handled doesn't deadlock.
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (!Ombrakit::Initialized()) {
            _eventsQueue.push_back(std::move(call));
            return;
        }
        if (!_eventsQueue.empty()) {
            std::vector<AnalyticsEventCall> pending;
            // The queue is emptied before the replay, so a nested Track call finds nothing pending
            // and can't replay the same events again.
            pending.swap(_eventsQueue);
            // One queued event that fails loses only itself.
            for (const AnalyticsEventCall& queued : pending) {
                try {
                    Handle(queued);
                } catch (const std::exception& e) {
                    LogTrackError(&e);
                } catch (...) {
                    LogTrackError(nullptr);
                }
            }
        }
        Handle(call);
    } catch (const std::exception& e) {
        LogTrackError(&e);
    } catch (...) {
        LogTrackError(nullptr);
    }
}

// Side effects must come before the dispatch, because the sinks receive the context they change.
// If a side effect throws, the event isn't dispatched and Track logs the failure.
void AnalyticsService::Handle(const AnalyticsEventCall& call) {
    // Stops at the maximum, since overflowing a signed integer is undefined.
    if (_gameContext.SessionEventId < INT32_MAX) ++_gameContext.SessionEventId;
    ApplySideEffects(call.Event());
    AnalyticsHandlerRegistry::Gates gates;
    // The gates are read anew for each event, so a change of the device flag or the SDK state
    // applies from the next one. With the SDK off, an event that has a handler logs an error in
    // place of its attribution sink.
    gates.debug = Plinquo::debugDevice();
    gates.adjust = attribution::Adjust::IsEnabled();
    gates.reportAdjustOff = true;
    _handlers.Dispatch(call, _gameContext, gates);
}

// Goes by the event's actual class, whereas the dispatch goes by the type named at the track call.
// At most one branch runs, and other events pass through unchanged.
void AnalyticsService::ApplySideEffects(const IAnalyticsEvent& e) {
    if (dynamic_cast<const OmbrakitExceptionEvent*>(&e)) {
        ReportToCrashlytics(e);
    } else if (auto* start = dynamic_cast<const GameStartEvent*>(&e)) {
        // Runs after the increment in Handle, so the game start itself carries 1 and the next
        // event 2: a count of 41 goes to 42, then back to 1.
        _gameContext.SessionEventId = 1;
        _gameContext.SessionId = start->SessionId;
    } else if (auto* level = dynamic_cast<const LevelStartEvent*>(&e)) {
        _gameContext.CurrentLevel = level->Level;
    } else if (auto* complete = dynamic_cast<const LevelCompleteEvent*>(&e)) {
        // The CPA service is told before the level event reaches its own sinks.
        if (_cpaEventsService) _cpaEventsService->TrackLevelComplete(complete->Level);
    } else if (auto* shown = dynamic_cast<const AdShownEvent*>(&e)) {
        if (shown->Success && _cpaEventsService)
            _cpaEventsService->TrackAdImpression(shown->AdvertisementType);
    }
}

// The static cast relies on the class check in ApplySideEffects. With a message, the report gets
// the generic type name and the cause is folded into its text: "Save failed" caused by an
// IOException "disk full" gives "Save failed ---> IOException: disk full". Without a message, the
// cause is reported under its own type name, and with neither nothing is recorded.
void AnalyticsService::ReportToCrashlytics(const IAnalyticsEvent& event) {
    const auto& e = static_cast<const OmbrakitExceptionEvent&>(event);
    if (!FirebaseEventBuilder::FirebaseReady() || !firebase::Crashlytics::IsCrashlyticsCollectionEnabled())
        return;
    if (e.message) {
        firebase::Crashlytics::Log("Error [" + *e.message + "]");
        // A new exception with the message, its inner exception the cause.
        std::string text = *e.message;
        if (e.cause) text += " ---> " + e.cause->TypeName + ": " + e.cause->Message;
        firebase::Crashlytics::RecordException("Exception", text);
    } else if (e.cause) {
        firebase::Crashlytics::RecordException(e.cause->TypeName, e.cause->Message);
    }
}

// Sets the callback parameters before Start, so they are in place when the SDK begins its work.
// Without a token it logs an error and returns; the SDK isn't started, but the analytics service
// goes on working.
void AnalyticsService::StartAdjust() {
    attribution::Adjust::AddSessionCallbackParameter("config_version_initial",
                                                     _gameContext.InitialConfigVersion);
    attribution::Adjust::AddSessionCallbackParameter("config_version_current",
                                                     _gameContext.CurrentConfigVersion);
    attribution::Adjust::AddSessionCallbackParameter("session_id", fmt::format("{}", _gameContext.SessionId));
    std::string token;
    try {
        token = Ombrakit::CurrentAppMarketConfig().adjustAppToken;
    } catch (const std::exception& e) {
        // Unreadable build settings define no token.
        Ombrakit::Logger().LogError(Origin, "Adjust token is not defined", &e);
        return;
    }
    if (token.empty()) {
        Ombrakit::Logger().LogError(Origin, "Adjust token is not defined");
        return;
    }
    attribution::AdjustConfig config;
    config.appToken = token;
    config.environment = attribution::AdjustEnvironment::Production;
    config.attributionChangedDelegate = [this](const attribution::AdjustAttribution& a) {
        HandleAttributionChange(a);
    };
    attribution::Adjust::Start(std::move(config));
    Ombrakit::Logger().Log(
        Origin, fmt::format("Adjust initialized @ {0:.2f}s", TimeUtils::GetSecondsSinceProcessStarted()));
}

// Tracks the start-up times gathered before this service existed. A Plinquo time that was not
// recorded is sent as 0, so a 0 there can mean missing.
void AnalyticsService::ReportSystemLoadTracking() {
    const SystemLoadTracking::Times& t = SystemLoadTracking::Current();
    TrackEvent(EngineLoadEvent("SubsystemRegistration", t.SubsystemRegistration));
    TrackEvent(EngineLoadEvent("AfterAssembliesLoaded", t.AfterAssembliesLoaded));
    TrackEvent(EngineLoadEvent("BeforeSplashScreen", t.BeforeSplashScreen));
    TrackEvent(EngineLoadEvent("RuntimeInitialized", t.RuntimeInitialized));
    TrackEvent(SubsystemLoadEvent("Plinquo", "", t.PlinquoInitStarted.value_or(0.f),
                                  t.PlinquoInitialized.value_or(0.f)));
}

// Sends one attribution change to Plinquo, then to Firebase. A missing cost looks different at
// each end: empty in the debug log, null in the JSON and 0.0 in the Firebase event.
void AnalyticsService::HandleAttributionChange(const attribution::AdjustAttribution& a) {
    const std::string cost = a.costAmount ? fmt::format("{}", *a.costAmount) : std::string();
    if (Plinquo::debugDevice())
        Ombrakit::Logger().Log(Origin, "Adjust attribution change network:" + a.network +
                                           " campaign:" + a.campaign + " creative:" + a.creative +
                                           " adid:" + a.adid + " adgroup:" + a.adgroup +
                                           " tracker_token:" + a.trackerToken + " " +
                                           fmt::format("cost:{0} ", cost) + "currency:" + a.costCurrency);
    // If the first send throws, the conversion data is skipped too, as both share this block.
    try {
        Plinquo::SendAttribution(a.network, a.campaign, a.creative, a.trackerToken, a.adid, a.adgroup);
        AttributionInfo info{a.adid,     a.network,      a.campaign,     a.adgroup,
                             a.creative, a.trackerToken, a.costCurrency, a.costAmount};
        Plinquo::SendEvent("conversion_data", info.ToJson());
    } catch (const std::exception& e) {
        Ombrakit::Logger().LogError(
            Origin, std::string("Failure while sending attribution change to Plinquo [") + e.what() + "]",
            &e);
    }
    // Kept in a separate block so that a Plinquo failure doesn't stop the Firebase event.
    try {
        FirebaseEventBuilder::Handle("attribution_change", nullptr)
            .WithContext(_gameContext)
            .AddParameter("att_network", a.network)
            .AddParameter("att_campaign", a.campaign)
            .AddParameter("att_creative", a.creative)
            .AddParameter("att_adid", a.adid)
            .AddParameter("att_adgroup", a.adgroup)
            .AddParameter("att_tracker_token", a.trackerToken)
            .AddParameter("cost", a.costAmount.value_or(0.0))
            .AddParameter("currency", a.costCurrency)
            .LogEvent();
    } catch (const std::exception& e) {
        Ombrakit::Logger().LogError(
            Origin, std::string("Failure while sending attribution change to Firebase [") + e.what() + "]",
            &e);
    }
}

}  // namespace kit
