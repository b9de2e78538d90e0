#pragma once
// The routing fixture's "DanceGame" scene root: takes the dance launch record when the scene is
// created, as the real scene does, and uncovers the scene at its first frame, so routing tests
// read what arrived without a dance level to play.
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace test {

class DanceLaunchRecordProbe : public engine::Behaviour {
  public:
    static constexpr const char* TYPE_NAME = "DanceLaunchRecordProbe";

    engine::Ref<game::SceneTransitionManager> sceneTransitions;

    const game::DanceGameScene::SceneParams& SceneParams() const { return sceneParams_; }

    void Serialize(engine::Fields& f) override {
        Behaviour::Serialize(f);
        f("sceneTransitions", sceneTransitions);
    }

  protected:
    void Awake() override { sceneParams_ = game::DanceGameScene::RetrieveSceneLaunchParams(); }
    void Start() override {
        if (sceneTransitions) sceneTransitions->RevealInitialScene();
    }

  private:
    game::DanceGameScene::SceneParams sceneParams_;
};

}  // namespace test
