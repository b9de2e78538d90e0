#pragma once
// The development runner's two panels: game over (restart the level or revive on the stage) and
// victory (play the level again).
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}
namespace ui {
class Button;
}

namespace game {

class SimpleGameOverPanel : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SimpleGameOverPanel";
    engine::Ref<ui::Button> btnRestart;
    engine::Ref<ui::Button> btnRevive;
    void Serialize(engine::Fields& f) override;
};

class SimpleVictoryPanel : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SimpleVictoryPanel";
    engine::Ref<ui::Button> btnNext;
    void Serialize(engine::Fields& f) override;
};

class SimpleMenuManager : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SimpleMenuManager";

    static SimpleMenuManager* instance;

    engine::Ref<SimpleGameOverPanel> gameOverPanel;
    engine::Ref<SimpleVictoryPanel> gameClearPanel;

    // Restart and next reload the level, revive replays the stage (through the runner).
    void Init();
    void ShowGameOver();
    void ShowLevelClear();
    void HideAll();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
