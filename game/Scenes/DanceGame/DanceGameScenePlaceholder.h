#pragma once
// Stands in for the dance scene's controller until it exists: takes the launch record when the
// scene is created (so that routing into "DanceGame" consumes it, as the real scene will) and
// uncovers the scene at its first frame.
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class DanceGameScenePlaceholder : public engine::Behaviour {
  public:
    static constexpr const char* TYPE_NAME = "DanceGameScenePlaceholder";

    engine::Ref<SceneTransitionManager> sceneTransitions;

    const DanceGameScene::SceneParams& SceneParams() const { return sceneParams_; }

    void Serialize(engine::Fields& f) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    DanceGameScene::SceneParams sceneParams_;
};

}  // namespace game
