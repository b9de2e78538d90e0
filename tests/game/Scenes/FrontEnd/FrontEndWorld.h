#pragma once
// The front-end scenes (lobby, fail recap, end screen) over the story test content: the game state
// with some levels completed, recorded ads, and the fail-recap scene's parts as a player sees them.
#include <string>

#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "game/Scenes/Lobby/LobbyScene.h"
#include "game/Scenes/TheEnd/TheEndScene.h"
#include "platform/engine/Objects.h"
#include "tests/game/Scenes/Gameplay/GameplayWorld.h"

namespace frontendtest {

using gameplaytest::DANCE;
using gameplaytest::FINAL;
using gameplaytest::FIRST;
using gameplaytest::SECOND;

class FrontEndWorld : public gameplaytest::GameplayWorld {
protected:
    // Boots into the lobby with the levels up to `completed` done; the lobby's first frame has run.
    void BootLobby(int completed = SECOND) {
        Boot();
        Complete(completed);
        Step(2);
    }
    void Complete(int upTo) {
        for (int i = 0; i <= upTo; ++i) {
            Data().TryUpdateMaxCompletedLevelIndex(i);
            if (Data().GetMaxUnlockedLevelIndex() <= i) Data().IncrementMaxUnlockedLevelIndex();
        }
        Model().FailRecapModel().InvalidateUnwatchedFailCount();
    }
    static game::ModelController& Model() { return game::ModelController::Instance(); }
    static game::FailRecapModel& Fails() { return Model().FailRecapModel(); }
    static game::SceneTransitionManager& Transitions() {
        return *engine::FindObjectOfType<game::SceneTransitionManager>();
    }
    game::FailRecapScene* Recap() { return engine::FindObjectOfType<game::FailRecapScene>(); }
    game::FailPlaybackController::PlaybackPhase CurrentPhase() {
        auto* recap = Recap();
        return recap && recap->PlaybackController() ? recap->PlaybackController()->Phase()
                                                    : game::FailPlaybackController::PlaybackPhase::Initial;
    }
    // Schedules the recap from the current scene and waits for its start screen.
    bool OpenRecap(game::FailRecapScene::SceneParams params) {
        game::FailRecapScene::ShowScene(Transitions(), std::move(params));
        return RunUntil(
            [&] { return ActiveScene() == "FailRecap" && Recap() && Recap()->PlaybackController(); }, 5);
    }
    bool ScreenHas(const std::string& part) { return Screen().find(part) != std::string::npos; }
    double Now() { return world.rt().GetClock().unscaledTime; }
};

}  // namespace frontendtest
