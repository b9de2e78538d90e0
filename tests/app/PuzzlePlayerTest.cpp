// The scripted player solves the sample puzzle, and every puzzle template of the game, from the
// text screen alone.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <tuple>
#include <vector>

#include "app/PuzzlePlayer.h"
#include "game/Common/AudioManager.h"
#include "platform/engine/Objects.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"

namespace {

class PuzzlePlayerTest : public puzzletest::PuzzleWorld {
protected:
    // Plays the running puzzle as the game loop does, answering every ad; returns the gestures made.
    // With `askHintOnce`, the person presses the hint button the first time it shows.
    int PlayUntilContinued(app::PuzzlePlayer& player, int maxGestures, bool askHintOnce = false) {
        int gestures = 0;
        bool hinted = !askHintOnce;
        while (continued == 0 && gestures < maxGestures) {
            if (!ads->open.empty()) ads->Close(true);
            if (!hinted && HintButtonVisible()) {
                for (const auto& t : renderer.Tappables())
                    if (t.label.rfind("\"Hint", 0) == 0 && t.reachable) {
                        world.Tap(t.point);
                        hinted = true;
                    }
                world.RunFor(0.4f);
                continue;
            }
            const std::string screen = Screen();
            auto g = player.Next(screen, renderer.Tappables());
            if (g) {
                ++gestures;
                if (g->kind == app::PuzzlePlayer::Gesture::Kind::Tap)
                    world.Tap(g->from);
                else
                    world.Drag(g->from, g->to);
            }
            world.RunFor(0.4f);
        }
        return gestures;
    }
};

TEST_F(PuzzlePlayerTest, ReadsItemsAndTargetsOffTheScreen) {
    const std::string screen =
        "screen 1080x1920\n"
        "  target Lock (290, 660)\n"
        "  target (closed) Jar (790, -60)\n"
        "  item (fixed) Key (240, 1260)\n"
        "    item Coin (540, 1260)\n"
        "  \"task\"\n"
        "  dropped Coin onto Jar: refused\n"
        "  hint: drag Key (240, 1260) to (290, 660)\n"
        "  [1] tap DragSurface";  // the last line without its end
    ASSERT_TRUE(app::PuzzlePlayer::Recognizes(screen));
    struct Row {
        const char* kind;
        std::vector<std::tuple<std::string, float, float, bool>> seen;  // name, x, y, usable
    };
    const Row rows[] = {
        {"item", {{"Key", 240, 1260, false}, {"Coin", 540, 1260, true}}},
        {"target", {{"Lock", 290, 660, true}, {"Jar", 790, -60, false}}},
        {"hint", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        std::vector<std::tuple<std::string, float, float, bool>> got;
        for (const auto& s : app::PuzzlePlayer::Parse(screen, r.kind))
            got.emplace_back(s.name, s.at.x, s.at.y, s.usable);
        EXPECT_EQ(got, r.seen);
    }
    // Lines that only look alike are no items.
    for (const char* other :
         {"  item Key (240, 1260", "  item Key (240 1260)", "  item Key (240, 1260) x", "  item  (1, 2)",
          "  item Key (, 2)", "  item Key (1, 2x)", "  items Key (1, 2)", "  item Key (1, 99999999999)",
          "  [1] button \"item Key (1, 2)\""}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(
            app::PuzzlePlayer::Parse(std::string("screen 1080x1920\n") + other + "\n", "item").empty());
    }
    EXPECT_FALSE(app::PuzzlePlayer::Recognizes("screen 1080x1920\n  [1] button \"Play\"\n"));
}

TEST_F(PuzzlePlayerTest, SolvesTheSamplePuzzleWithMistakesAndPressesContinue) {
    NotFirstPuzzle();
    ads->rewardedReady = true;
    StartPuzzle();
    app::PuzzlePlayer player(7, 0.3);
    PlayUntilContinued(player, 60);
    EXPECT_EQ(continued, 1) << Screen();
    EXPECT_GT(controller->Telemetry()->MistakeCount(), 0);
    EXPECT_EQ(Events(""), 1);
}

// Every puzzle template of the content: one row each.
const char* const PUZZLES[] = {
    "SamplePuzzle",
    // behaviour trees
    "BikeFuelUp",
    "BowlingBalls",
    "CableManagement",
    "DarkCargoContainer",
    "EnergyVendingMachine",
    "FrenchWindow",
    "GarbageSort",
    "SeagullFeast",
    "SecurityFence",
    "GjTitCake",
    "GjSaunaMonster",
    "ZbCupcakeFiasco",
    "RedCarpetPiranha",
    "SushiMatch",
    "TokyoMetroMap",
    // action sequences
    "DigLevelBrokenCarWheel",
    "DigLevelCoffeeMachine",
    "DigLevelCraneEngine",
    "DigLevelDirtyPoodle",
    "DigLevelFoodMatch",
    "DigLevelFrenchBakerySign",
    "DigLevelGjBusLuggage",
    "DigLevelGjSleepingBeauty",
    "DigLevelGjVandalizedBanner",
    "DigLevelNyMapRoute",
    "DigLevelPuzzlePresent",
    "DigLevelSnailCooking",
    "DigLevelTrafficLight",
    "DigLevelUnderstageMic",
    "DigLevelToiletRockerHand",
    "DigLevelTornShowTicket",
};

TEST_F(PuzzlePlayerTest, EveryPuzzleTemplateHasItsRowBelow) {
    std::set<std::string> listed(std::begin(PUZZLES), std::end(PUZZLES)), found;
    const auto dir =
        std::filesystem::path(test::World::DataPath("../../content")) / "Resources/DragItemGame/Levels";
    for (const auto& file : std::filesystem::directory_iterator(dir))
        if (file.is_regular_file() && file.path().extension() == ".json")
            found.insert(file.path().stem().string());
    EXPECT_EQ(listed, found);
}

class EveryPuzzleTest : public PuzzlePlayerTest, public ::testing::WithParamInterface<const char*> {};

// A puzzle the player cannot finish from what the screen shows would stall an autoplay run.
TEST_P(EveryPuzzleTest, ScriptedPlayerSolvesItFromTheScreenWithWrongDrops) {
    const std::string name = GetParam();
    auto* go = engine::GameObject::Create("AudioManager");
    go->AddComponent<game::AudioManager>();
    NotFirstPuzzle();
    ads->rewardedReady = true;
    StartPuzzle(Template<game::DragItemBaseLevel>("DragItemGame/Levels/" + name));
    app::PuzzlePlayer player(11, 0.25);
    const int gestures = PlayUntilContinued(player, 400);
    EXPECT_EQ(continued, 1) << gestures << " gestures\n" << Screen();
    EXPECT_GT(controller->Telemetry()->MistakeCount(), 0);
    EXPECT_EQ(Events("id: " + name + ","), 1);
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

INSTANTIATE_TEST_SUITE_P(Content, EveryPuzzleTest, ::testing::ValuesIn(PUZZLES),
                         [](const auto& info) { return std::string(info.param); });

// Puzzles whose tools stay in play after a correct drop, toppings that are never used up, chains
// that run side by side and a decoy that fits nowhere: after a hint shown on the way, the player
// still finds the rest from items coming and going.
TEST_F(PuzzlePlayerTest, SolvesTheToolAndChainPuzzlesAfterAHint) {
    engine::GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
    NotFirstPuzzle();
    ads->rewardedReady = true;
    uint32_t seed = 3;
    for (const char* puzzle : {"GjTitCake", "GjSaunaMonster", "ZbCupcakeFiasco", "RedCarpetPiranha",
                               "SushiMatch", "TokyoMetroMap"}) {
        SCOPED_TRACE(puzzle);
        continued = 0;
        engine::Time::SetTimeScale(0);
        StartPuzzle(Template<game::DragItemBaseLevel>(std::string("DragItemGame/Levels/") + puzzle));
        app::PuzzlePlayer player(seed++, 0.2);
        PlayUntilContinued(player, 400, true);
        EXPECT_EQ(continued, 1) << Screen();
        EXPECT_GT(controller->Telemetry()->MistakeCount(), 0);
        EXPECT_GE(controller->Telemetry()->HintRequestCount(), 1);
        engine::Destroy(controller->gameObject());
        world.Step();
    }
}

}  // namespace
