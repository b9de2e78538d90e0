// The scripted player solves the sample puzzle from the text screen alone.
#include <gmock/gmock.h>

#include "app/PuzzlePlayer.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"

namespace {

class PuzzlePlayerTest : public puzzletest::PuzzleWorld {};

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
    int gestures = 0;
    while (continued == 0 && gestures < 60) {
        if (!ads->open.empty()) ads->Close(true);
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
    EXPECT_EQ(continued, 1) << Screen();
    EXPECT_GT(controller->Telemetry()->MistakeCount(), 0);
    EXPECT_EQ(Events(""), 1);
}

}  // namespace
