#include "game/Scenes/Gameplay/GameplayScene.h"

#include <utility>

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace game {

GameplayScene::SceneParams GameplayScene::SceneParams::ForLevel(int globalLevelIndex) {
    SceneParams params;
    params.levelIndex = globalLevelIndex;
    return params;
}

GameplayScene::SceneParams GameplayScene::SceneParams::WithLiveData(
    std::shared_ptr<GameplayLiveData> liveData) {
    if (!liveData) throw engine::ArgumentNullException("liveData");
    liveData->SetCurrentStageIndex(0);
    SceneParams params;
    params.preservedLiveData = std::move(liveData);
    return params;
}

GameplayScene::SceneParams& GameplayScene::SceneParams::ReturnFromFailRecap(int levelIndex,
                                                                            int stageIndex) & {
    isReturningFromFailRecap = true;
    failRecapLevelIndex = levelIndex;
    failRecapStageIndex = stageIndex;
    return *this;
}

GameplayScene::PendingSlot& GameplayScene::Slot() {
    return engine::Runtime::Current()->GetService<PendingSlot>();
}

void GameplayScene::ShowScene(SceneParams sceneParams) {
    Slot().pendingSceneParams = std::move(sceneParams);
    engine::SceneManager::LoadScene(SCENE_NAME);
}

void GameplayScene::ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams) {
    // Resolved first: a scene missing from the build leaves no record behind.
    auto sceneChangeAction = ISceneTransitionManager::Helpher::CreateSceneChangeAction(SCENE_NAME);
    Slot().pendingSceneParams = std::move(sceneParams);
    sceneTransitions.ScheduleSceneChange(std::move(sceneChangeAction));
}

GameplayScene::SceneParams GameplayScene::RetrieveSceneLaunchParams() {
    auto& slot = Slot().pendingSceneParams;
    if (!slot) return SceneParams{};
    SceneParams params = std::move(*slot);
    slot.reset();
    return params;
}

bool GameplayScene::HasPendingSceneParams() {
    return Slot().pendingSceneParams.has_value();
}

}  // namespace game
