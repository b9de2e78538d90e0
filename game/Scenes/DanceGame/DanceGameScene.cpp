#include "game/Scenes/DanceGame/DanceGameScene.h"

#include <utility>

#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace game {

DanceGameScene::SceneParams DanceGameScene::SceneParams::ForLevel(int danceLevelIndex) {
    SceneParams params;
    params.levelIndex = danceLevelIndex;
    return params;
}

DanceGameScene::SceneParams& DanceGameScene::SceneParams::ReturnFromFailRecap(int levelIndex,
                                                                              int stageIndex) & {
    isReturningFromFailRecap = true;
    failRecapLevelIndex = levelIndex;
    failRecapStageIndex = stageIndex;
    return *this;
}

DanceGameScene::PendingSlot& DanceGameScene::Slot() {
    return engine::Runtime::Current()->GetService<PendingSlot>();
}

void DanceGameScene::ShowScene(SceneParams sceneParams) {
    Slot().pendingSceneParams = std::move(sceneParams);
    engine::SceneManager::LoadScene(SCENE_NAME);
}

void DanceGameScene::ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams) {
    // Resolved first: a scene missing from the build leaves no record behind.
    auto sceneChangeAction = ISceneTransitionManager::Helpher::CreateSceneChangeAction(SCENE_NAME);
    Slot().pendingSceneParams = std::move(sceneParams);
    sceneTransitions.ScheduleSceneChange(std::move(sceneChangeAction));
}

DanceGameScene::SceneParams DanceGameScene::RetrieveSceneLaunchParams() {
    auto& slot = Slot().pendingSceneParams;
    if (!slot) return SceneParams{};
    SceneParams params = std::move(*slot);
    slot.reset();
    return params;
}

bool DanceGameScene::HasPendingSceneParams() {
    return Slot().pendingSceneParams.has_value();
}

}  // namespace game
