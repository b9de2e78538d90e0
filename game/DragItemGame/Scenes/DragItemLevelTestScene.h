#pragma once
// A developer scene that plays one puzzle level alone: Reset (key "q") restarts the scene, Hint
// ("w") shows a free hint, Next ("e") makes the next move. Solving the level restarts the scene
// after Continue.
#include <memory>

#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/TimeScaleManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {

class DragItemBaseLevel;

class DragItemLevelTestScene : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DragItemLevelTestScene";
    static constexpr const char* SCENE_NAME = "DragItemLevelTestScene";

    engine::Ref<DragItemGameController> gameControllerPrefab;
    engine::Ref<ui::RectTransform> gameControllerHost;
    engine::Ref<ui::Button> btnReset;
    engine::Ref<ui::Button> btnHint;
    engine::Ref<ui::Button> btnNext;
    engine::Ref<ui::Button> btnBehaviorTree;
    engine::Ref<DragItemBaseLevel> levelPrefab;

    void RestartScreen();
    void ShowHint();
    void ExecuteNextMove();
    DragItemGameController* GameController() const { return gameController_.Get(); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TimeScaleManager::Handle> timeScale_;
    engine::Ref<DragItemGameController> gameController_;
};

}  // namespace game
