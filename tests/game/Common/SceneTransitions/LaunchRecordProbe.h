#pragma once
// The routing fixture's level-scene roots: each takes its scene's launch record when the scene is
// created, as the real scene does, and uncovers the scene at its first frame, so routing tests
// read what arrived without a level to play.
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"

namespace test {

template <typename Scene>
class LaunchRecordProbe : public engine::Behaviour {
public:
    engine::Ref<game::SceneTransitionManager> sceneTransitions;

    const typename Scene::SceneParams& SceneParams() const { return sceneParams_; }

    void Serialize(engine::Fields& f) override {
        Behaviour::Serialize(f);
        f("sceneTransitions", sceneTransitions);
    }

protected:
    void Awake() override { sceneParams_ = Scene::RetrieveSceneLaunchParams(); }
    void Start() override {
        if (sceneTransitions) sceneTransitions->RevealInitialScene();
    }

private:
    typename Scene::SceneParams sceneParams_;
};

class GameplayLaunchRecordProbe : public LaunchRecordProbe<game::GameplayScene> {
public:
    static constexpr const char* TYPE_NAME = "GameplayLaunchRecordProbe";
};

class DanceLaunchRecordProbe : public LaunchRecordProbe<game::DanceGameScene> {
public:
    static constexpr const char* TYPE_NAME = "DanceLaunchRecordProbe";
};

inline void RegisterLaunchRecordProbes(engine::TypeRegistry& types) {
    types.RegisterComponent<GameplayLaunchRecordProbe>(GameplayLaunchRecordProbe::TYPE_NAME);
    types.RegisterComponent<DanceLaunchRecordProbe>(DanceLaunchRecordProbe::TYPE_NAME);
}

}  // namespace test
