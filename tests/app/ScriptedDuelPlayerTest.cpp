// The scripted player plays every sample dance level through the text screen from a fixed seed:
// it taps to play, taps and drags through the duels at its drawn pace, loses some and is revived,
// and goes on from the level-completed dialog to the next level.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptedPlayer.h"
#include "tests/game/Scenes/DanceGame/DanceSceneWorld.h"

namespace {

class ScriptedDuelPlayerTest : public gametest::DanceSceneWorld {};

TEST_F(ScriptedDuelPlayerTest, PlaysEverySampleDanceLevelToTheNextLevel) {
    int revives = 0, duels = 0;
    for (int level : DanceLevels()) {
        SCOPED_TRACE(level);
        world.ClearLogs();
        Enter(level, false);
        app::ScriptedPlayer player(world.rt(), {5, 1});
        ASSERT_TRUE(world.RunUntil(
            [&] {
                player.AfterFrame();
                return player.Done();
            },
            900))
            << Screen();
        EXPECT_EQ(player.CompletedLevels(), 1);
        EXPECT_EQ(Model().GameData().GetMaxCompletedLevelIndex() >= level, true);
        EXPECT_TRUE(world.HasLogContaining("[autoplay] tap to play"));
        EXPECT_GE(CountLogs("LevelCompleteEvent"), 2);
        revives += CountLogs("LevelFailEvent");
        duels += CountLogs("[autoplay] duel ");
        ExpectNoErrors();
        // Back into the next dance level from here on.
        world.RunFor(1);
    }
    EXPECT_GT(revives, 0);
    EXPECT_LT(revives * 2, duels) << revives << " of " << duels;  // most duels are won
}

}  // namespace
