// zbgame --dev --scene LevelTestScene --autoplay: the scripted player gets through the development
// runner's level from what it sees, taking the game-over panel's revive after wrong picks.
#include <gtest/gtest.h>

#include "app/ScriptedPlayer.h"
#include "game/GameTypes.h"
#include "game/Scenes/LevelEditor/SimpleGameManager.h"
#include "tests/support/World.h"

namespace {

TEST(ScriptedRunnerSceneTest, PlaysTheDebugLevelToItsVictoryPanel) {
    test::WorldOptions options;
    options.contentDir = test::World::DataPath("../../content");
    test::World world(options);
    game::RegisterTypes(world.rt().Types());
    game::RegisterStartup(world.rt());
    world.rt().Boot("LevelTestScene");
    app::ScriptedPlayer player(world.rt(), {3, 1});
    ASSERT_TRUE(world.RunUntil(
        [&] {
            player.AfterFrame();
            return player.Done();
        },
        300));
    EXPECT_EQ(player.CompletedLevels(), 1);
    EXPECT_GE(player.Choices(), 3) << "one right pick per stage at least";
    EXPECT_TRUE(world.HasLogContaining("[autoplay] go on : ")) << "it pressed the victory panel's button";
    ASSERT_NE(game::SimpleGameManager::instance, nullptr) << "the runner plays the level again";
}

}  // namespace
