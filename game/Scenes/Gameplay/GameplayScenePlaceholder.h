#pragma once
// Stands in for the story scene's controller until it exists: takes the launch record when the
// scene is created (so that routing into "Gameplay" consumes it, as the real scene will) and
// uncovers the scene at its first frame.
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class GameplayScenePlaceholder : public engine::Behaviour {
  public:
    static constexpr const char* TYPE_NAME = "GameplayScenePlaceholder";

    engine::Ref<SceneTransitionManager> sceneTransitions;

    const GameplayScene::SceneParams& SceneParams() const { return sceneParams_; }

    void Serialize(engine::Fields& f) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    GameplayScene::SceneParams sceneParams_;
};

}  // namespace game
