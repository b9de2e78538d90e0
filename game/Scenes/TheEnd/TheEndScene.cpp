#include "game/Scenes/TheEnd/TheEndScene.h"

#include "platform/engine/Scene.h"

namespace game {

void TheEndScene::ShowScene(ISceneTransitionManager& sceneTransitions) {
    sceneTransitions.ScheduleSceneChange(ISceneTransitionManager::Helpher::CreateSceneChangeAction(SCENE_NAME));
}

void TheEndScene::ShowScene() {
    engine::SceneManager::LoadScene(SCENE_NAME);
}

}  // namespace game
