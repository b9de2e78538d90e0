/*
 * Awake takes the pending launch record, which empties the slot; Start then reveals the scene, or
 * does nothing when no transition manager is assigned.
 */
#include "game/Scenes/Gameplay/GameplayScenePlaceholder.h"

#include "platform/engine/Fields.h"

namespace game {

void GameplayScenePlaceholder::Awake() {
    sceneParams_ = GameplayScene::RetrieveSceneLaunchParams();
}

void GameplayScenePlaceholder::Start() {
    if (sceneTransitions) sceneTransitions->RevealInitialScene();
}

void GameplayScenePlaceholder::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("sceneTransitions", sceneTransitions);
}

}  // namespace game
