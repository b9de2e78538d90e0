#pragma once
// A runtime over the routing fixture content (tests/data/game/routing): scenes "Menu" (a button
// over the whole screen), "Lobby", "Gameplay" and "DanceGame", each with an event system, a fade
// screen and a transition manager, and four levels: story, dance, story, and one whose gameplay
// type is neither kind.
#include <gtest/gtest.h>

#include <string>

#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Common/SceneTransitions/UiFadeScreen.h"
#include "game/GameTypes.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/Common/SceneTransitions/LaunchRecordProbe.h"
#include "tests/support/World.h"

namespace test {

class SceneTestWorld : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.f / 60.f;
    static constexpr int STORY_LEVEL = 0;
    static constexpr int DANCE_LEVEL = 1;
    static constexpr int SECOND_STORY_LEVEL = 2;
    static constexpr int ODD_TYPE_LEVEL = 3;

    explicit SceneTestWorld(std::string contentDir = World::DataPath("game/routing/content"))
        : world(Options(std::move(contentDir))) {
        game::RegisterTypes(world.rt().Types());
        RegisterLaunchRecordProbes(world.rt().Types());
    }

    static WorldOptions Options(std::string contentDir) {
        WorldOptions o;
        o.contentDir = std::move(contentDir);
        return o;
    }

    // Loads the scene and builds the game state; the scene's first frame has not run yet.
    void Boot(const std::string& scene, bool withModel = true) {
        world.rt().Boot(scene);
        if (withModel && !game::ModelController::IsInitialized()) game::ModelController::Initialize();
    }

    std::string ActiveScene() { return world.rt().ActiveScene().name(); }
    static game::SceneTransitionManager& Transitions() {
        auto* m = engine::FindObjectOfType<game::SceneTransitionManager>();
        if (!m) throw std::logic_error("no transition manager in the scene");
        return *m;
    }
    static game::UiFadeScreen& Fade() { return *Transitions().fadeScreen; }
    static ui::EventSystem& Events() { return *Transitions().sceneEvents; }
    static bool InputOn() { return Events().isActiveAndEnabled(); }

    World world;
};

}  // namespace test
