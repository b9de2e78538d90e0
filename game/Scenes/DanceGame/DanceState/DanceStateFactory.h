#pragma once
// Builds the dance scene's states.
#include <memory>

#include "game/Scenes/DanceGame/DanceState/IDanceState.h"

namespace game {

class DanceGameScene;

class DanceStateFactory {
public:
    static std::shared_ptr<IDanceState> ResolvePreGameState(DanceGameScene& scene);
    static std::shared_ptr<IDanceState> ResolveStageIntroState(DanceGameScene& scene, int stageIndex);
    static std::shared_ptr<IDanceState> ResolveStageDuelState(DanceGameScene& scene, int stageIndex);
    static std::shared_ptr<IDanceState> ResolveLevelOutroState(DanceGameScene& scene);
    static std::shared_ptr<IDanceState> ResolveLevelCompletedState(DanceGameScene& scene);
    static std::shared_ptr<IDanceState> ResolveLevelFailedState(DanceGameScene& scene);
    // The next enabled stage's intro, or the outro when none is left.
    static std::shared_ptr<IDanceState> ResolveStateAfterStageComplete(DanceGameScene& scene,
                                                                       int completedStageIndex);
};

}  // namespace game
