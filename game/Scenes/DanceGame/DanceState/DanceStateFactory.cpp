/*
 * Builds a new state object on each call, bound to the given scene, so nothing stored in a state
 * carries over to a later visit of the same phase. Nothing is installed here: a returned state
 * takes effect only once it is handed to the state manager and applied there.
 */
#include "game/Scenes/DanceGame/DanceState/DanceStateFactory.h"

#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/DanceGame/DanceState/LevelCompletedDanceState.h"
#include "game/Scenes/DanceGame/DanceState/LevelFailedDanceState.h"
#include "game/Scenes/DanceGame/DanceState/LevelOutroDanceState.h"
#include "game/Scenes/DanceGame/DanceState/PreGameDanceState.h"
#include "game/Scenes/DanceGame/DanceState/StageDuelDanceState.h"
#include "game/Scenes/DanceGame/DanceState/StageIntroDanceState.h"

namespace game {

std::shared_ptr<IDanceState> DanceStateFactory::ResolvePreGameState(DanceGameScene& scene) {
    return std::make_shared<PreGameDanceState>(scene);
}
std::shared_ptr<IDanceState> DanceStateFactory::ResolveStageIntroState(DanceGameScene& scene,
                                                                       int stageIndex) {
    return std::make_shared<StageIntroDanceState>(scene, stageIndex);
}
std::shared_ptr<IDanceState> DanceStateFactory::ResolveStageDuelState(DanceGameScene& scene, int stageIndex) {
    return std::make_shared<StageDuelDanceState>(scene, stageIndex);
}
std::shared_ptr<IDanceState> DanceStateFactory::ResolveLevelOutroState(DanceGameScene& scene) {
    return std::make_shared<LevelOutroDanceState>(scene);
}
std::shared_ptr<IDanceState> DanceStateFactory::ResolveLevelCompletedState(DanceGameScene& scene) {
    return std::make_shared<LevelCompletedDanceState>(scene);
}
std::shared_ptr<IDanceState> DanceStateFactory::ResolveLevelFailedState(DanceGameScene& scene) {
    return std::make_shared<LevelFailedDanceState>(scene);
}
std::shared_ptr<IDanceState> DanceStateFactory::ResolveStateAfterStageComplete(DanceGameScene& scene,
                                                                               int completedStageIndex) {
    // Needs the scene's live data to be set already, since it is dereferenced here. The search
    // starts above the completed stage: with stages 0 to 4 and 3 disabled, completing 2 leads to
    // the intro of 4, and completing 4 gives -1 and so the outro.
    const int next = DanceGameScene::FindNextStageIndex(scene.GetLiveData().levelInfo, completedStageIndex);
    if (next == -1) return ResolveLevelOutroState(scene);
    return ResolveStageIntroState(scene, next);
}

}  // namespace game
