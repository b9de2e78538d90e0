/*
 * Gathers the times and counters of one run and hands them to analytics as a single event. Both
 * HandleGameStart and HandleGameFinish must run before DispatchTelemetryEvent, which recognises a
 * missing call by the initial -1.
 */
#include "game/Common/DragItemGame/DragItemGameTelemetryHelper.h"

#include "game/Services/Analytics/GameAnalytics.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Time.h"

namespace game {

void DragItemGameTelemetryHelper::HandleGameStart() {
    timeStart_ = engine::Time::realtimeSinceStartup();
}

void DragItemGameTelemetryHelper::HandleGameFinish() {
    timeFinish_ = engine::Time::realtimeSinceStartup();
}

std::vector<CustomAnalyticEvent::EventParam> DragItemGameTelemetryHelper::BuildParams() const {
    // Working on a copy leaves the stored extras as they are, so repeated calls do not pile up
    // parameters.
    std::vector<CustomAnalyticEvent::EventParam> params = eventExtraParams_;
    // Real seconds: a start at 12.5 and a finish at 40 give 27.5.
    const float duration = timeFinish_ - timeStart_;
    params.emplace_back("id", levelId_);
    params.emplace_back("duration", static_cast<double>(duration));
    params.emplace_back("mistake_count", static_cast<int64_t>(mistakeCount_));
    params.emplace_back("hint_request_count", static_cast<int64_t>(hintRequestCount_));
    return params;
}

void DragItemGameTelemetryHelper::DispatchTelemetryEvent() {
    if (timeStart_ < 0) throw engine::InvalidOperationException("Game start was never handled.");
    if (timeFinish_ < 0) throw engine::InvalidOperationException("Game finish was never handled.");
    GameAnalytics::TrackCustomEvent(EVENT_NAME, BuildParams());
}

}  // namespace game
