// The scripted player started on the chapter map, as `zbgame --dev --scene ChapterMap` starts it:
// it goes to a neighbouring chapter and starts a level from a pin, through what the screen shows.
#include <gtest/gtest.h>

#include <string>

#include "app/ChapterMapPlayer.h"
#include "app/ScriptedPlayer.h"
#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Scene.h"
#include "tests/support/World.h"

namespace {

// Only the seed varies between worlds; the content is the shipped game's.
test::WorldOptions Content(uint32_t seed) {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("../../content");
    o.seed = seed;
    return o;
}

TEST(ChapterMapPlayerTest, ReadsPinsFromTheScreen) {
    // A pin is a "tap LevelPin" line plus the deeper-indented lines under it: its images give the
    // state and the quoted text its level. The third pin carries two images, and pin_lock is the
    // one that marks it locked. The "Level 2" button also has a bracketed number but is no pin, so
    // three are expected.
    const std::string screen =
        "screen 1080x1920\n"
        "canvas MapCanvas (order 0)\n"
        "  scroll Map v 0.33\n"
        "    [1] tap LevelPin\n"
        "      image pin_passed\n"
        "      \"1\"\n"
        "    [2] tap LevelPin\n"
        "      image pin_current\n"
        "      \"2\"\n"
        "    [3] tap LevelPin\n"
        "      image pin_unvisited\n"
        "      \"3\"\n"
        "      image pin_lock\n"
        "canvas HudCanvas (order 10)\n"
        "  [4] button \"Level 2\"\n";
    ASSERT_TRUE(app::ChapterMapPlayer::Recognizes(screen));
    const auto pins = app::ChapterMapPlayer::ReadPins(screen);
    ASSERT_EQ(pins.size(), 3u);
    EXPECT_EQ(pins[0].level, 1);
    EXPECT_FALSE(pins[0].current);
    EXPECT_TRUE(pins[1].current);
    EXPECT_EQ(pins[1].number, 2);
    EXPECT_TRUE(pins[2].locked);
    EXPECT_FALSE(app::ChapterMapPlayer::Recognizes("canvas Hud\n  [1] button \"Back\"\n"));
}

TEST(ChapterMapPlayerTest, StartedOnTheMapItChangesChapterAndStartsALevelFromAPin) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        test::World world(Content(seed));
        // Types and startup are registered before Boot, which opens the map directly instead of
        // going through the game's usual first scene.
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        world.rt().Boot("ChapterMap");
        // Opened directly, the scene still finds the game state built.
        ASSERT_TRUE(game::ModelController::IsInitialized());
        app::ScriptedPlayer player(world.rt(), {seed, -1});
        // The condition also drives the test: each check lets the player act on the frame just
        // run, then looks whether the level's scene has become active.
        ASSERT_TRUE(world.RunUntil(
            [&] {
                player.AfterFrame();
                return world.rt().ActiveScene().name() == "Gameplay";
            },
            60));
        EXPECT_TRUE(world.HasLogContaining("[autoplay] chapter map: start level "));
        // The closing quote ties the match to a quoted label ending in "chapter", as logged when
        // the player changes chapter.
        EXPECT_TRUE(world.HasLogContaining("chapter\""));
        // Whatever the seed, the current level index is 0 once the level has started.
        EXPECT_EQ(game::ModelController::Instance().GameData().GetCurrentLevelIndex(), 0);
    }
}

}  // namespace
