// The scripted player solves puzzles from the text screen alone.
#include <gmock/gmock.h>

#include "app/PuzzlePlayer.h"
#include "game/Common/AudioManager.h"
#include "platform/engine/Objects.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"

namespace {

class PuzzlePlayerTest : public puzzletest::PuzzleWorld {
protected:
    // Lets the player make gestures until Continue was pressed or `maxGestures` were made. With
    // `askHintOnce`, the person presses the hint button the first time it shows.
    void PlayUntilContinued(app::PuzzlePlayer& player, int maxGestures, bool askHintOnce = false) {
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
            auto g = player.Next(Screen(), renderer.Tappables());
            if (g) {
                ++gestures;
                if (g->kind == app::PuzzlePlayer::Gesture::Kind::Tap)
                    world.Tap(g->from);
                else
                    world.Drag(g->from, g->to);
            }
            world.RunFor(0.4f);
        }
    }
};

TEST_F(PuzzlePlayerTest, ReadsItemsAndTargetsOffTheScreen) {
    const std::string screen = "screen 1080x1920\n  target Lock (290, 660)\n  item (fixed) Key (240, 1260)\n  \"task\"\n";
    ASSERT_TRUE(app::PuzzlePlayer::Recognizes(screen));
    auto items = app::PuzzlePlayer::Parse(screen, "item");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "Key");
    EXPECT_FLOAT_EQ(items[0].at.y, 1260);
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

// Puzzles whose tools stay in play after a correct drop, toppings that are never used up, chains
// that run side by side and a decoy that fits nowhere: the player only sees items come and go.
TEST_F(PuzzlePlayerTest, SolvesTheTreePuzzlesWithMistakesAndHints) {
    engine::GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
    NotFirstPuzzle();
    ads->rewardedReady = true;
    const char* puzzles[] = {"GjTitCake", "GjSaunaMonster", "ZbCupcakeFiasco", "RedCarpetPiranha", "SushiMatch",
                             "TokyoMetroMap"};
    uint32_t seed = 3;
    for (const char* puzzle : puzzles) {
        SCOPED_TRACE(puzzle);
        continued = 0;
        engine::Time::SetTimeScale(0);
        StartPuzzle(Template<game::DragItemBaseLevel>(std::string("DragItemGame/Levels/") + puzzle));
        app::PuzzlePlayer player(seed++, 0.2);
        PlayUntilContinued(player, 400, true);
        EXPECT_EQ(continued, 1) << Screen();
        EXPECT_GT(controller->Telemetry()->MistakeCount(), 0);
        EXPECT_EQ(controller->Telemetry()->HintRequestCount(), 1);
        engine::Destroy(controller->gameObject());
        world.Step();
    }
}

}  // namespace
