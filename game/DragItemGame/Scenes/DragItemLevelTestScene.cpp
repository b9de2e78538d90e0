/*
 * Hosts a single level outside the normal game flow. Awake takes a time-scale handle and connects
 * the buttons, Start creates the game controller and hands it the level prefab, and OnDestroy
 * gives the handle back. Buttons and keys lead to the same three methods, and those that need the
 * controller do nothing while there is none.
 */
#include "game/DragItemGame/Scenes/DragItemLevelTestScene.h"

#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"

namespace game {

void DragItemLevelTestScene::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("gameControllerPrefab", gameControllerPrefab);
    f("gameControllerHost", gameControllerHost);
    f("btnReset", btnReset);
    f("btnHint", btnHint);
    f("btnNext", btnNext);
    f("btnBehaviorTree", btnBehaviorTree);
    f("levelPrefab", levelPrefab);
}

void DragItemLevelTestScene::Awake() {
    timeScale_ = TimeScaleManager::Instance().ObtainHandle(this);
    // The callbacks keep this reference and test it before use, so a click or level callback that
    // arrives after this object is gone has no effect.
    engine::Ref<DragItemLevelTestScene> self = this;
    if (btnReset)
        btnReset->onClick.AddListener([self] {
            if (self) self->RestartScreen();
        });
    if (btnHint)
        btnHint->onClick.AddListener([self] {
            if (self) self->ShowHint();
        });
    if (btnNext)
        btnNext->onClick.AddListener([self] {
            if (self) self->ExecuteNextMove();
        });
    // The tree viewer belongs to the editor: nothing to show in a player build.
    if (btnBehaviorTree) btnBehaviorTree->onClick.AddListener([] {});
}

void DragItemLevelTestScene::Start() {
    // Requests a stopped game clock while the puzzle is played; the level scripts time their
    // pauses with WaitRealTime instead.
    if (timeScale_) timeScale_->SetTimeScale(0);
    if (!gameControllerPrefab) return;
    DragItemGameController* controller = engine::Instantiate(
        gameControllerPrefab.Get(), gameControllerHost ? gameControllerHost.Get() : transform(), false);
    gameController_ = controller;
    engine::Ref<DragItemLevelTestScene> self = this;
    controller->InitLevel(
        levelPrefab.Get(),
        [self] {
            if (self) self->RestartScreen();
        },
        [] {});
    // A missing level instance also gives false here, because dynamic_cast of a null pointer
    // yields null, and the button is then hidden as well.
    const bool isTreeLevel = dynamic_cast<DragItemBehaviorTreeLevel*>(controller->LevelInstance()) != nullptr;
    if (btnBehaviorTree && !isTreeLevel) btnBehaviorTree->gameObject()->SetActive(false);
}

void DragItemLevelTestScene::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) RestartScreen();
    if (engine::Input::GetKeyDown(engine::KeyCode::W)) ShowHint();
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) ExecuteNextMove();
}

void DragItemLevelTestScene::OnDestroy() {
    // The zero time scale was requested through this handle, so it has to be released here or the
    // request could outlast the scene.
    if (timeScale_) timeScale_->TryFreeHandle();
    timeScale_.reset();
}

void DragItemLevelTestScene::RestartScreen() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void DragItemLevelTestScene::ShowHint() {
    if (gameController_) gameController_->TryShowNextHint();
}

void DragItemLevelTestScene::ExecuteNextMove() {
    if (!gameController_) return;
    // Takes the move the hint system would suggest and plays it as if the player had made it; with
    // no move to suggest, nothing happens.
    if (auto next = gameController_->EvalNextHintPlacement())
        gameController_->SimulateItemPlacement(next->first, next->second);
}

}  // namespace game
