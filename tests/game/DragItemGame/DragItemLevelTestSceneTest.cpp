// The developer scene that plays one puzzle alone, and the framework's own templates.
#include <gmock/gmock.h>

#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "game/DragItemGame/Scenes/DragItemLevelTestScene.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Drives the developer scene through its on-screen buttons, its keys and a direct call, and reads
// the outcome from the screen text, the controller and the logged events. Open() loads the scene,
// may swap in another level template, and steps the world until the level runs; the tests then
// repeat next moves until the controller reports completion. Solving tests also require zero
// mistakes and no logged exceptions. The last test needs no scene: it loads templates by path and
// starts one puzzle.
class DragItemLevelTestSceneTest : public puzzletest::PuzzleWorld {
protected:
    // The scene with its own level, or with the level template at `level` in its place.
    game::DragItemLevelTestScene* Open(const std::string& level = "") {
        NotFirstPuzzle();
        world.rt().LoadSceneNow(
            engine::SceneManager::GetBuildIndexByScenePath("Scenes/DragItemLevelTestScene"));
        // The template has to be swapped between the load and the first step, because the steps
        // below start the level from whatever levelPrefab holds. An empty name keeps the scene's
        // own level.
        if (!level.empty())
            engine::FindObjectOfType<game::DragItemLevelTestScene>()->levelPrefab =
                Template<game::DragItemBaseLevel>(level);
        world.Step();
        world.Step();  // the level's script has started
        return engine::FindObjectOfType<game::DragItemLevelTestScene>();
    }
};

TEST_F(DragItemLevelTestSceneTest, NextMovesSolveTheLevelAndContinueRestartsTheScene) {
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Held as a Ref rather than a raw pointer, since it is tested again after Continue has
    // destroyed the controller.
    engine::Ref<game::DragItemGameController> first = scene->GameController();
    EXPECT_THAT(Screen(), HasSubstr("button \"Next move (e)\""));
    EXPECT_THAT(Screen(), HasSubstr("button \"Tree\"")) << "a behaviour-tree level keeps the tree button";
    for (int i = 0; i < 3; ++i) {
        // Fatal on purpose: the button must be there for all three moves, and the half second lets
        // each one finish before the next.
        ASSERT_TRUE(PressButton("Next move (e)"));
        world.RunFor(0.5f);
    }
    ASSERT_TRUE(first->IsLevelCompleted());
    // Without a host the event carries the puzzle's own four parameters only.
    EXPECT_EQ(Events("eventParams: (id: SamplePuzzle, duration: "), 1);
    ASSERT_TRUE(PressButton("Continue"));
    world.Step();
    world.Step();
    auto* again = engine::FindObjectOfType<game::DragItemLevelTestScene>();
    ASSERT_NE(again, nullptr);
    // The Ref turns false once its object is gone, which shows the scene was really rebuilt and
    // not just reset.
    EXPECT_FALSE(first);
    EXPECT_NE(again->GameController(), nullptr);
    EXPECT_FALSE(again->GameController()->IsLevelCompleted());
}

TEST_F(DragItemLevelTestSceneTest, KeysGiveAFreeHintAndTheNextMove) {
    auto* scene = Open();
    engine::Input::QueueKey(engine::KeyCode::W, true);
    world.Step();
    EXPECT_NE(scene->GameController()->UI()->TutorEffects()->CurrentTutor(), nullptr);
    // W goes up in the same step that E goes down, so the hint key is no longer held when the move
    // is made.
    engine::Input::QueueKey(engine::KeyCode::W, false);
    engine::Input::QueueKey(engine::KeyCode::E, true);
    world.Step();
    EXPECT_FALSE(Seen("item Key")) << "the first move put the key in the lock";
}

// A developer runs any puzzle in the scene and can watch it solve itself move by move.
TEST_F(DragItemLevelTestSceneTest, NextMovesSolveEachTreePuzzleInTheScene) {
    for (const char* puzzle : {"GjTitCake", "GjSaunaMonster", "ZbCupcakeFiasco", "RedCarpetPiranha",
                               "SushiMatch", "TokyoMetroMap", "EnergyVendingMachine"}) {
        SCOPED_TRACE(puzzle);
        auto* scene = Open(std::string("DragItemGame/Levels/") + puzzle);
        ASSERT_NE(scene, nullptr);
        engine::Ref<game::DragItemGameController> controller = scene->GameController();
        // rfind with position 0 is a prefix test: "SushiMatch" followed by any suffix returns 0
        // and passes. It proves the swapped template is the one running.
        ASSERT_EQ(controller->LevelInstance()->gameObject()->name().rfind(puzzle, 0), 0u);
        EXPECT_THAT(Screen(), HasSubstr("button \"Tree\""));
        // At most 40 tries of 0.5 s, so a stuck puzzle fails after 20 s instead of hanging. The
        // press result is ignored, so a turn without the button simply waits.
        for (int i = 0; i < 40 && !controller->IsLevelCompleted(); ++i) {
            PressButton("Next move (e)");
            world.RunFor(0.5f);
        }
        // Runs on past the last move, so a late mistake or exception is still caught below.
        world.RunFor(4.f);
        EXPECT_TRUE(controller->IsLevelCompleted());
        EXPECT_EQ(controller->Telemetry()->MistakeCount(), 0);
    }
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

// A designer points the scene at any puzzle template; its Next move then plays it to the end.
TEST_F(DragItemLevelTestSceneTest, NextMovesSolveEachActionSequencePuzzleSetOnTheScene) {
    for (const char* name : {"DigLevelToiletRockerHand", "DigLevelTornShowTicket", "DigLevelUnderstageMic"}) {
        SCOPED_TRACE(name);
        auto* scene = Open(std::string("DragItemGame/Levels/") + name);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->GameController(), nullptr);
        EXPECT_THAT(Screen(), Not(HasSubstr("button \"Tree\"")))
            << "an action-sequence level has no tree to show";
        engine::Ref<game::DragItemGameController> controller = scene->GameController();
        for (int i = 0; i < 60 && !controller->IsLevelCompleted(); ++i) {
            // Calls the move directly instead of pressing the button; 60 tries of 0.5 s allow up
            // to 30 s.
            scene->ExecuteNextMove();
            world.RunFor(0.5f);
        }
        world.RunFor(10);
        EXPECT_TRUE(controller->IsLevelCompleted()) << Screen();
        EXPECT_EQ(controller->Telemetry()->MistakeCount(), 0);
        // The id in the searched text keeps the other puzzles of this loop out of the count, so 1
        // means this puzzle reported its end exactly once.
        EXPECT_EQ(Events(std::string("eventParams: (id: ") + name + ", duration: "), 1);
    }
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

TEST_F(DragItemLevelTestSceneTest, EveryFrameworkTemplateLoads) {
    // A non-fatal check that prints the path, so one run lists every template that fails to load.
    for (const char* path :
         {SCREEN, SAMPLE, "DragItemGame/TutorialHandDragItemGame",
          "DragItemGame/Levels/DigLevelPuzzlePresent", "DragItemGame/Levels/DigLevelSnailCooking",
          "DragItemGame/Levels/DigLevelGjBusLuggage", "DragItemGame/Levels/DigLevelCraneEngine",
          "DragItemGame/Levels/DigLevelFrenchBakerySign", "DragItemGame/Levels/DigLevelFoodMatch",
          "DragItemGame/Levels/DigLevelCoffeeMachine", "DragItemGame/Levels/DigLevelGjSleepingBeauty",
          "DragItemGame/Levels/DigLevelGjVandalizedBanner", "DragItemGame/Levels/DigLevelBrokenCarWheel",
          "DragItemGame/Levels/DigLevelDirtyPoodle", "DragItemGame/Levels/DigLevelNyMapRoute",
          "DragItemGame/Levels/DigLevelTrafficLight", "DragItemGame/Levels/DigLevelUnderstageMic",
          "DragItemGame/Levels/DigLevelToiletRockerHand", "DragItemGame/Levels/DigLevelTornShowTicket"})
        EXPECT_NE(engine::Resources::Load<engine::Prefab>(path), nullptr) << path;
    StartPuzzle();
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
    // Stricter than the solving tests, which look at exceptions only: a mere warning fails here
    // too.
    EXPECT_TRUE(world.Logs(engine::LogType::Warning).empty());
}

}  // namespace
