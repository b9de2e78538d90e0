/*
 * Sends the four level events to their sinks. Each Firebase method goes through LogLevelEvent, so
 * the four reports share one set of steps and differ only in name and progress. The platform
 * client receives the level and, for complete and fail, the text built by LevelProgressText. Debug
 * methods format one line with the level alone, so progress never shows there.
 */
#include "kit/Runtime/Services/Analytics/Handlers/LevelEventHandlers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Plinquo/Plinquo.h"

namespace kit {

namespace {
// Handle comes first because it takes the extender, whose parameters go in before the handler's
// own; context, level and progress follow, and LogEvent closes the chain. A null extender and an
// empty progress are passed on as they are, with no test here.
void LogLevelEvent(const char* name, int32_t level, const std::optional<LevelProgress>& progress,
                   const AnalyticsGameContext& context, IAnalyticsEvent::IExtender* extender) {
    FirebaseEventBuilder::Handle(name, extender)
        .WithContext(context)
        .OnLevel(level)
        .WithProgress(progress)
        .LogEvent();
}
}  // namespace

// With no progress the result is an empty string, not "{}" or "null". A duration of 12.3 with 7
// moves gives {"durationSec":12.3,"moveCount":7}.
std::string LevelProgressText(const std::optional<LevelProgress>& progress) {
    if (!progress) return {};
    // The ordered variant writes members in the order they are assigned, so moving the assignments
    // below changes the text that is sent.
    nlohmann::ordered_json j;
    // The float's shortest text, so 12.3 stays 12.3 rather than its double widening.
    j["durationSec"] = std::stod(fmt::format("{}", progress->durationSec));
    j["moveCount"] = progress->moveCount;
    return j.dump();
}

void LevelStartEventHandler::TrackFirebaseEvent(const LevelStartEvent& e, const AnalyticsGameContext& context,
                                                IAnalyticsEvent::IExtender* extender) {
    // A level that has just started has no result yet, so progress is passed as empty.
    LogLevelEvent("level_start", e.Level, std::nullopt, context, extender);
}
void LevelStartEventHandler::TrackPlinquoEvent(const LevelStartEvent& e, const AnalyticsGameContext&) {
    Plinquo::LevelStart(e.Level);
}
void LevelStartEventHandler::TrackDebugEvent(const LevelStartEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(fmt::format("LevelStartEvent Level:{0}", e.Level));
}

void LevelRestartEventHandler::TrackFirebaseEvent(const LevelRestartEvent& e,
                                                  const AnalyticsGameContext& context,
                                                  IAnalyticsEvent::IExtender* extender) {
    LogLevelEvent("level_restart", e.Level, std::nullopt, context, extender);
}
void LevelRestartEventHandler::TrackDebugEvent(const LevelRestartEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(fmt::format("LevelRestartEvent Level:{0}", e.Level));
}

void LevelCompleteEventHandler::TrackFirebaseEvent(const LevelCompleteEvent& e,
                                                   const AnalyticsGameContext& context,
                                                   IAnalyticsEvent::IExtender* extender) {
    // Progress is optional on the event, so a completion without it is still logged, through the
    // same call.
    LogLevelEvent("level_complete", e.Level, e.Progress, context, extender);
}
void LevelCompleteEventHandler::TrackPlinquoEvent(const LevelCompleteEvent& e, const AnalyticsGameContext&) {
    // The level is sent even when the event has no progress; the second argument is then an empty
    // string.
    Plinquo::LevelComplete(e.Level, LevelProgressText(e.Progress));
}
void LevelCompleteEventHandler::TrackDebugEvent(const LevelCompleteEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(fmt::format("LevelCompleteEvent Level:{0}", e.Level));
}

void LevelFailEventHandler::TrackFirebaseEvent(const LevelFailEvent& e, const AnalyticsGameContext& context,
                                               IAnalyticsEvent::IExtender* extender) {
    LogLevelEvent("level_fail", e.Level, e.Progress, context, extender);
}
void LevelFailEventHandler::TrackPlinquoEvent(const LevelFailEvent& e, const AnalyticsGameContext&) {
    // Uses the same progress text as a completion, so both outcomes reach the platform client in
    // one format.
    Plinquo::LevelFail(e.Level, LevelProgressText(e.Progress));
}
void LevelFailEventHandler::TrackDebugEvent(const LevelFailEvent& e, const AnalyticsGameContext&) {
    TrackDebugLine(fmt::format("LevelFailEvent Level:{0}", e.Level));
}

}  // namespace kit
