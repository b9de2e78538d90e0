/*
 * Switches the two result panels and links their buttons to the running SimpleGameManager. Init
 * adds the click listeners and should run once per scene, since another call would add them a
 * second time. SimpleGameManager's Start calls it, then hides both panels.
 */
#include "game/Scenes/LevelEditor/SimpleMenuManager.h"

#include "game/Scenes/LevelEditor/SimpleGameManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

SimpleMenuManager* SimpleMenuManager::instance = nullptr;

void SimpleGameOverPanel::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("btnRestart", btnRestart)("btnRevive", btnRevive);
}

void SimpleVictoryPanel::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("btnNext", btnNext);
}

void SimpleMenuManager::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("gameOverPanel", gameOverPanel)("gameClearPanel", gameClearPanel);
}

void SimpleMenuManager::Awake() {
    instance = this;
}

void SimpleMenuManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SimpleMenuManager::Init() {
    // Shared by the restart and next buttons, so both reload the active scene. The manager is
    // looked up at click time, which keeps the listener from holding a pointer to one that has
    // been destroyed.
    auto reset = [] {
        if (SimpleGameManager* m = SimpleGameManager::instance) m->ResetLevel();
    };
    if (SimpleGameOverPanel* over = gameOverPanel.Get()) {
        if (ui::Button* b = over->btnRestart.Get()) b->onClick.AddListener(reset);
        if (ui::Button* b = over->btnRevive.Get())
            b->onClick.AddListener([] {
                if (SimpleGameManager* m = SimpleGameManager::instance) m->OnRevive();
            });
    }
    if (SimpleVictoryPanel* clear = gameClearPanel.Get())
        if (ui::Button* b = clear->btnNext.Get()) b->onClick.AddListener(reset);
}

void SimpleMenuManager::ShowGameOver() {
    if (gameOverPanel) gameOverPanel->gameObject()->SetActive(true);
}

void SimpleMenuManager::ShowLevelClear() {
    if (gameClearPanel) gameClearPanel->gameObject()->SetActive(true);
}

// Also called on a debug stage change or a revive, so a panel left open by the previous attempt
// does not cover the replayed stage.
void SimpleMenuManager::HideAll() {
    if (gameOverPanel) gameOverPanel->gameObject()->SetActive(false);
    if (gameClearPanel) gameClearPanel->gameObject()->SetActive(false);
}

}  // namespace game
