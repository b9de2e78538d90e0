/*
 * Sends the game's analytics events through one service, which is chosen at the first use and then
 * held by the runtime. The tracking methods build an event and pass it to that service; the game's
 * own events all go through TrackCustomEvent. The first call settles the choice for good, so
 * nothing here may be called before the kit is initialized, not even the handler setup.
 */
#include "game/Services/Analytics/GameAnalytics.h"

#include <memory>
#include <optional>

#include "game/Services/Analytics/DebugAnalyticsService.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Analytics/Events/LevelCompleteEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelFailEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelStartEvent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace game {

namespace {
// A set resolved flag with a null service is a remembered failure. The service pointer does not
// own its target: debugService keeps the debug object alive and stays empty when the kit's service
// is used.
struct LazyService {
    bool resolved = false;
    kit::IAnalyticsService* service = nullptr;
    std::shared_ptr<DebugAnalyticsService> debugService;
};
}  // namespace

kit::IAnalyticsService& GameAnalytics::Service() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException(NOT_INITIALIZED);
    LazyService& lazy = rt->GetService<LazyService>();
    if (!lazy.resolved) {
        // Set before the choice is made, so an attempt that finds no service or raises counts as
        // the only one.
        lazy.resolved = true;
        // An initialized kit wins even in the editor; the debug service is only the fallback
        // there.
        if (kit::Ombrakit::Initialized()) {
            lazy.service = &kit::Ombrakit::Analytics();
        } else if (engine::Application::isEditor()) {
            engine::Debug::Log("Use debug analytics service.");
            lazy.debugService = std::make_shared<DebugAnalyticsService>();
            lazy.service = lazy.debugService.get();
        }
    }
    // A failed first use stays failed: no event may slip past the loader's wait for the kit.
    if (!lazy.service) throw engine::InvalidOperationException(NOT_INITIALIZED);
    return *lazy.service;
}

void GameAnalytics::SetupOmbrakitAnalytics() {
    Service().RegisterEventHandler(std::make_shared<CustomAnalyticEvent::EventHandler>());
}

void GameAnalytics::TrackCustomEvent(const std::string& eventName,
                                     std::vector<CustomAnalyticEvent::EventParam> eventParams) {
    Service().TrackEvent<CustomAnalyticEvent>(
        std::make_shared<CustomAnalyticEvent>(eventName, std::move(eventParams)));
}

void GameAnalytics::TrackLevelStart(int levelNum) {
    Service().TrackEvent<kit::LevelStartEvent>(std::make_shared<kit::LevelStartEvent>(levelNum));
}

void GameAnalytics::TrackLevelComplete(int levelNum) {
    Service().TrackEvent<kit::LevelCompleteEvent>(std::make_shared<kit::LevelCompleteEvent>(levelNum));
}

void GameAnalytics::TrackLevelFail(int levelNum) {
    Service().TrackEvent<kit::LevelFailEvent>(std::make_shared<kit::LevelFailEvent>(levelNum));
}

void GameAnalytics::TrackStageChoice(int levelNum, bool isCorrect) {
    // The answer is sent as a Long of 1 or 0, so it reads as a number in the log text too.
    TrackCustomEvent("stage_choice", {{"level", int64_t{levelNum}}, {"correct", int64_t{isCorrect ? 1 : 0}}});
}

// Callers pass indexes from 0 and the event carries numbers from 1, so level index 4 is sent as 5.
// The values are widened before the addition, which therefore cannot overflow an int.
void GameAnalytics::TrackFailRecapPlaybackBegin(int levelIndex, int stageIndex) {
    TrackCustomEvent("fr_playback_begin",
                     {{"level_num", int64_t{levelIndex} + 1}, {"stage_num", int64_t{stageIndex} + 1}});
}

void GameAnalytics::TrackMysteryBoxOpenConversion(const std::string& boxId, bool wasOpen) {
    // wasOpen stays a Bool parameter: it shows as True or False in the log text and reaches
    // Firebase as 1 or 0.
    TrackCustomEvent("mb_open_conversion", {{"box_id", boxId}, {"was_open", wasOpen}});
}

}  // namespace game
