#include "game/Scenes/FailRecap/FailRecapScene.h"

#include <utility>

#include "platform/engine/Runtime.h"

namespace game {

FailRecapScene::PendingSlot& FailRecapScene::Slot() {
    return engine::Runtime::Current()->GetService<PendingSlot>();
}

void FailRecapScene::ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams) {
    // Resolved first: a scene missing from the build leaves no record behind.
    auto sceneChangeAction = ISceneTransitionManager::Helpher::CreateSceneChangeAction(SCENE_NAME);
    Slot().pendingSceneParams = std::move(sceneParams);
    sceneTransitions.ScheduleSceneChange(std::move(sceneChangeAction));
}

std::optional<FailRecapScene::SceneParams> FailRecapScene::RetrieveSceneLaunchParams() {
    return std::exchange(Slot().pendingSceneParams, std::nullopt);
}

bool FailRecapScene::HasPendingSceneParams() {
    return Slot().pendingSceneParams.has_value();
}

}  // namespace game
