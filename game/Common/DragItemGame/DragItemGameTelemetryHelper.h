#pragma once
// The numbers of one puzzle run, sent as "dig_level_complete" when it is solved.
#include <string>
#include <vector>

#include "game/Services/Analytics/CustomAnalyticEvent.h"

namespace game {

class DragItemGameTelemetryHelper {
public:
    static constexpr const char* EVENT_NAME = "dig_level_complete";

    explicit DragItemGameTelemetryHelper(std::string levelId) : levelId_(std::move(levelId)) {}

    void HandleGameStart();
    void HandleGameFinish();
    void HandleUserMistake() { ++mistakeCount_; }
    void HandleUserRequestHint() { ++hintRequestCount_; }
    void AddEventExtraParam(CustomAnalyticEvent::EventParam param) {
        eventExtraParams_.push_back(std::move(param));
    }
    // Raises "Game start was never handled." / "Game finish was never handled." when not set.
    void DispatchTelemetryEvent();
    // The parameters the event carries: the extra ones in order, then id, duration, counts.
    std::vector<CustomAnalyticEvent::EventParam> BuildParams() const;

    int MistakeCount() const { return mistakeCount_; }
    int HintRequestCount() const { return hintRequestCount_; }

private:
    std::vector<CustomAnalyticEvent::EventParam> eventExtraParams_;
    std::string levelId_;
    float timeStart_ = -1;
    float timeFinish_ = -1;
    int mistakeCount_ = 0;
    int hintRequestCount_ = 0;
};

}  // namespace game
