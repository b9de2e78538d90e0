// The scripted player plays every sample dance level through the text screen from a fixed seed:
// it taps to play, taps and drags through the duels at its drawn pace, loses some and is revived,
// and goes on from the level-completed dialog to the next level.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptedPlayer.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "platform/engine/Time.h"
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

TEST_F(ScriptedDuelPlayerTest, InDevelopmentModeOpensTheDebugMenuFromTheDuelScreenSetsTheGoalAndClosesIt) {
    auto& tuning = game::GameConfigWrapper::GetConfig().danceGameConfig;
    const int defaultGoal = tuning.playerGoal;
    Enter(DanceLevels()[0]);
    ASSERT_NE(Screen().find("tap DebugButton"), std::string::npos) << Screen();
    app::ScriptedPlayer player(world.rt(), {9, 1});
    bool sawMenu = false;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            player.AfterFrame();
            sawMenu = sawMenu || Screen().find("\"Dance debug\"") != std::string::npos;
            return world.HasLogContaining("[autoplay] close the dance debug menu") &&
                   StateAs<game::StageDuelDanceState>() != nullptr &&
                   Screen().find("\"Dance debug\"") == std::string::npos;
        },
        60))
        << Screen();
    EXPECT_TRUE(sawMenu);
    EXPECT_TRUE(world.HasLogContaining("[autoplay] set the player goal slider"));
    // 20 to 40 % along the slider's 1..200.
    EXPECT_NE(tuning.playerGoal, defaultGoal);
    EXPECT_GE(tuning.playerGoal, 40);
    EXPECT_LE(tuning.playerGoal, 81);
    world.RunFor(0.5f);
    EXPECT_GT(engine::Time::timeScale(), 0.f);  // the menu's pause is gone with it
    ExpectNoErrors();
}

TEST_F(ScriptedDuelPlayerTest, OutsideDevelopmentModeTheDuelScreenHasNoDebugMenuButton) {
    game::GameConfigWrapper::GetConfig();  // made in development mode, it keeps its values
    world.rt().Device().developmentMode = false;
    Enter(DanceLevels()[0], false);
    world.RunFor(0.5f);
    const std::string screen = Screen();
    EXPECT_NE(screen.find("TapToPlayScreen"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("DebugButton"), std::string::npos) << screen;
    ExpectNoErrors();
}

}  // namespace
