/*
 * Takes the pending launch record in Awake, emptying the scene's slot, then reveals the initial
 * scene in Start if a transition manager is assigned.
 */
#include "game/Scenes/DanceGame/DanceGameScenePlaceholder.h"

#include "platform/engine/Fields.h"

namespace game {

void DanceGameScenePlaceholder::Awake() {
    sceneParams_ = DanceGameScene::RetrieveSceneLaunchParams();
}

void DanceGameScenePlaceholder::Start() {
    if (sceneTransitions) sceneTransitions->RevealInitialScene();
}

void DanceGameScenePlaceholder::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("sceneTransitions", sceneTransitions);
}

}  // namespace game
