#pragma once
// The game's static door to the kit's analytics service. The service is resolved at the first
// use and kept for the process: the kit's front once the kit is initialized, a logging debug
// service in development mode, and otherwise a failure that every later call raises again.
#include <string>
#include <vector>

#include "game/Services/Analytics/CustomAnalyticEvent.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"

namespace game {

class GameAnalytics {
public:
    static constexpr const char* NOT_INITIALIZED =
        "Ombrakit analytics is not initialized yet. Are you trying to access it too early?";

    // Registers the game's handler; the loader calls it once, after the kit is initialized.
    static void SetupOmbrakitAnalytics();

    static void TrackCustomEvent(const std::string& eventName,
                                 std::vector<CustomAnalyticEvent::EventParam> eventParams);
    // Callers pass the global stage number.
    static void TrackLevelStart(int levelNum);
    static void TrackLevelComplete(int levelNum);
    static void TrackLevelFail(int levelNum);

    static void TrackStageChoice(int levelNum, bool isCorrect);
    static void TrackFailRecapPlaybackBegin(int levelIndex, int stageIndex);
    static void TrackMysteryBoxOpenConversion(const std::string& boxId, bool wasOpen);

    // The resolved service; raises engine::InvalidOperationException as described above.
    static kit::IAnalyticsService& Service();
};

}  // namespace game
