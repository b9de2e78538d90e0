/*
 * Sends start-up, session and Firebase error events to their sinks, and defines the console helper
 * that the ad handlers use too. The Firebase methods build an event in one chain, except for the
 * game start, whose build id is optional. Most data comes from the event, but some is read from
 * shared state when the handler runs: the consent status from SystemLoadTracking, the build info
 * from the kit and the load time from the engine clock.
 */
#include "kit/Runtime/Services/Analytics/Handlers/EngineEventHandlers.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Analytics/SystemLoadTracking.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Time.h"

namespace kit {

// Declared beside the AnalyticsEventHandler template and defined here once, so the debug sinks
// share one way to the console.
void TrackDebugLine(const std::string& line) {
    engine::Debug::Log(line);
}

namespace {
// The build info, when the kit has a service for it and the service has one.
const Services::BuildInfo::BuildInfo* AvailableBuildInfo() {
    // The try covers the lookup of the service as well as the calls on it, but catches
    // InvalidOperationException alone; other exceptions go on to the caller. Null therefore means
    // no build info, for whatever reason, and the caller must test for it.
    try {
        IBuildInfoService& service = Ombrakit::BuildInfoService();
        return service.IsAvailable() ? service.BuildInfo() : nullptr;
    } catch (const engine::InvalidOperationException&) {
        return nullptr;  // a kit marked initialized without its boot
    }
}
}  // namespace

void EngineLoadEventHandler::TrackFirebaseEvent(const EngineLoadEvent& e, const AnalyticsGameContext&,
                                                IAnalyticsEvent::IExtender* extender) {
    // Neither the context nor the time since start is added; the timing sent is the process time
    // stored in the event.
    FirebaseEventBuilder::Handle("engine_load", extender)
        .WithEngineVersion()
        .AddParameter("phase", e.Phase)
        .AddParameter("process_time", static_cast<double>(e.ProcessTime))
        .LogEvent();
}

void SubsystemLoadEventHandler::TrackFirebaseEvent(const SubsystemLoadEvent& e, const AnalyticsGameContext&,
                                                   IAnalyticsEvent::IExtender* extender) {
    // Read when the event is handled, not when the subsystem loaded, so it shows the status known
    // by then. With no status yet, cmp_status is still added, through the other branch of the
    // conditional below.
    const auto& consentStatus = SystemLoadTracking::Current().ConsentStatus;
    FirebaseEventBuilder::Handle("subsystem_load", extender)
        .AddParameter("subsystem_name", e.SubsystemName)
        .AddParameter("subsystem_version", e.SubsystemVersion)
        .AddParameter("cmp_status", consentStatus ? consent::ToString(*consentStatus) : "")
        .AddParameter("start_process_time", static_cast<double>(e.StartProcessTime))
        .AddParameter("finish_process_time", static_cast<double>(e.FinishProcessTime))
        .LogEvent();
}

void FirstGameStartEventHandler::TrackFirebaseEvent(const FirstGameStartEvent&,
                                                    const AnalyticsGameContext& context,
                                                    IAnalyticsEvent::IExtender* extender) {
    FirebaseEventBuilder::Handle("first_game_start", extender)
        .WithContext(context)
        .TimeSinceStart()
        .LogEvent();
}

void FirstGameStartEventHandler::TrackDebugEvent(const FirstGameStartEvent&, const AnalyticsGameContext&) {
    TrackDebugLine("FirstGameStartEvent");
}

void GameStartEventHandler::TrackFirebaseEvent(const GameStartEvent& e, const AnalyticsGameContext& context,
                                               IAnalyticsEvent::IExtender* extender) {
    // A named builder, because the build id is added in a separate step that may be skipped.
    FirebaseEventBuilder builder = FirebaseEventBuilder::Handle("game_start", extender);
    builder.WithContext(context)
        .TimeSinceStart()
        .AddParameter("ombrakit_version", Ombrakit::Version)
        .AddParameter("local_config", e.IsLocalConfig ? "True" : "False");
    // Without build info the parameter is left out altogether, and the event is logged all the
    // same.
    if (const Services::BuildInfo::BuildInfo* info = AvailableBuildInfo())
        builder.AddParameter("ombrakit_build_id", info->Id);
    builder.LogEvent();
}

void GameStartEventHandler::TrackPlinquoEvent(const GameStartEvent&, const AnalyticsGameContext& context) {
    // The ordered variant keeps insertion order, so load_time comes before session_nr. Both values
    // are text: 2.5 seconds in session 7 gives {"load_time":"2","session_nr":"7"}, and 3.5 seconds
    // would give "4".
    nlohmann::ordered_json text;
    // Whole seconds, halves to even as the engine's rounding does.
    text["load_time"] =
        fmt::format("{}", static_cast<long>(std::nearbyint(engine::Time::realtimeSinceStartup())));
    // The number is taken from the context, whereas the debug line prints the one stored in the
    // event.
    text["session_nr"] = fmt::format("{}", context.SessionId);
    Plinquo::SendEvent("game_start", text.dump());
}

void GameStartEventHandler::TrackDebugEvent(const GameStartEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(fmt::format("GameStartEvent SessionId:{0}", e.SessionId));
}

void FirebaseExceptionEventHandler::TrackFirebaseEvent(const FirebaseExceptionEvent& e,
                                                       const AnalyticsGameContext& context,
                                                       IAnalyticsEvent::IExtender* extender) {
    FirebaseEventBuilder::Handle("frbs_exception", extender)
        .WithContext(context)
        .TimeSinceStart()
        .AddParameter("message", e.Message)
        .LogEvent();
}

void FirebaseExceptionEventHandler::TrackDebugEvent(const FirebaseExceptionEvent& e,
                                                    const AnalyticsGameContext&) {
    TrackDebugLine("FirebaseException [" + e.Message + "]");
}

}  // namespace kit
