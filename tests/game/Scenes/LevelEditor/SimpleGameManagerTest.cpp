// The development runner over the fixture level "story_first": stage 0 has an intro of 2 s, a fail
// of 1.5 s and a win of 1.5 s; stage 1 follows.
#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "game/Scenes/LevelEditor/LevelEditorLocalConfig.h"
#include "game/Scenes/LevelEditor/SimpleGameManager.h"
#include "game/Scenes/LevelEditor/SimpleMenuManager.h"
#include "game/Scenes/LevelEditor/SimpleOptionController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/World.h"

namespace {

using game::SimpleGameManager;

// Wires a small runner by hand instead of loading the shipped scene, so that the tests can call
// its handlers directly and read its state.
class SimpleGameManagerTest : public ::testing::Test {
protected:
    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("game/gameplay/content");
        return o;
    }
    // The order matters: types first, then the config with the debug level, then the object tree,
    // and activation last, when all that the runner reads is in place.
    void SetUp() override {
        game::RegisterTypes(world.rt().Types());
        auto config = std::make_unique<game::LevelEditorLocalConfig>();
        config->debugLevel = engine::Resources::Load<engine::Prefab>("Levels/Templates/story_first")->Root();
        world.rt().Assets().Add(game::LevelEditorLocalConfig::RESOURCES_PATH, std::move(config));

        auto* go = engine::GameObject::Create("Runner");
        // Kept inactive while the references are filled in, so that the components do not start
        // with null fields.
        go->SetActive(false);
        options = engine::GameObject::Create("Options", go->transform());
        chooser = options->AddComponent<game::SimpleOptionController>();
        // Both buttons get the same small tree, with the answer and result icons as children of
        // the button.
        for (auto* b : {&chooser->button1, &chooser->button2}) {
            b->btn = engine::GameObject::Create("Button", options->transform())->AddComponent<ui::Button>();
            b->answerIcon =
                engine::GameObject::Create("Answer", b->btn->transform())->AddComponent<ui::Image>();
            b->resultIcon =
                engine::GameObject::Create("Result", b->btn->transform())->AddComponent<ui::Image>();
        }
        manager = go->AddComponent<SimpleGameManager>();
        manager->simpleOptionController = chooser;
        manager->optionsRoot = options;
        auto* menus = go->AddComponent<game::SimpleMenuManager>();
        gameOverPanel = engine::GameObject::Create("GameOver", go->transform());
        menus->gameOverPanel = gameOverPanel->AddComponent<game::SimpleGameOverPanel>();
        menus->gameClearPanel =
            engine::GameObject::Create("Victory", go->transform())->AddComponent<game::SimpleVictoryPanel>();
        go->SetActive(true);
        world.Step();
    }
    test::World world{Options()};
    engine::GameObject* options = nullptr;
    game::SimpleOptionController* chooser = nullptr;
    SimpleGameManager* manager = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
};

TEST_F(SimpleGameManagerTest, WrongClickFailsReviveReplaysAndARightClickMovesOn) {
    EXPECT_FALSE(options->activeSelf());
    // Just past the intro of 2 s, where playback pauses and the choice appears.
    world.RunFor(2.2f);
    ASSERT_TRUE(options->activeSelf());
    EXPECT_TRUE(manager->PlaybackDirector()->IsPaused());
    EXPECT_TRUE(chooser->button2.btn->gameObject()->activeSelf());  // the stage has a fail

    // Button 2 is the wrong answer here. The right click straight after it must be ignored, or the
    // stage would pass instead of ending as Failed. The 2 s that follow cover the fail of 1.5 s.
    chooser->OnOptBtn2Click();
    chooser->OnOptBtn1Click();  // one click per attempt
    world.RunFor(2.f);
    EXPECT_TRUE(gameOverPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(manager->GetLevelProgress()->GetCurrentStagePassState(), game::StagePassState::Failed);

    // Reviving must set time going again and clear the failed state, or the replay below could not
    // reach a new choice.
    manager->OnRevive();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(gameOverPanel->activeSelf());
    EXPECT_EQ(manager->GetLevelProgress()->GetCurrentStagePassState(),
              game::StagePassState::WaitingForDecision);
    // The intro plays again in full, so the choice takes another 2.2 s to come back.
    world.RunFor(2.2f);
    ASSERT_TRUE(options->activeSelf());
    chooser->OnOptBtn1Click();
    // Covers the win of 1.5 s, after which the runner moves on by itself.
    world.RunFor(2.f);
    EXPECT_EQ(manager->GetCurrentStageIndex(), 1);
    EXPECT_FALSE(gameOverPanel->activeSelf());
}

TEST_F(SimpleGameManagerTest, DebugStepsStopAtTheFirstAndLastStage) {
    manager->GoPrevStageDebug();
    EXPECT_EQ(manager->GetCurrentStageIndex(), 0);
    manager->GoNextStageDebug();
    // Four steps forward from stage 0 give 1, 2, 2, 2, as the level's last index is 2. One step
    // back then gives 1, so the extra presses were not stored up.
    manager->GoNextStageDebug();
    manager->GoNextStageDebug();
    manager->GoNextStageDebug();
    EXPECT_EQ(manager->GetCurrentStageIndex(), 2);
    manager->GoPrevStageDebug();
    EXPECT_EQ(manager->GetCurrentStageIndex(), 1);
}

}  // namespace
