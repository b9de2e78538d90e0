#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptedPlayer.h"
#include "game/Model/LevelRepoModel.h"
#include "tests/game/Scenes/Gameplay/GameplayWorld.h"

namespace {

using game::GameplayScene;

struct LevelCase {
    const char* name;
    int levelIndex;
    const char* nextScene;
    int nextLevel;  // the stored current level afterwards
};

class ScriptedPlayerTest : public gameplaytest::GameplayWorld, public ::testing::WithParamInterface<LevelCase> {};

// The player sees only the text screen; with a fixed seed it fails now and then (restarts and
// revives happen) and still gets every sample story level done.
TEST_P(ScriptedPlayerTest, PlaysEveryStoryLevelToItsEnd) {
    const LevelCase& c = GetParam();
    Boot();
    Data().SetCurrentLevelIndex(c.levelIndex, false);
    Enter(GameplayScene::SceneParams::ForLevel(c.levelIndex));
    app::ScriptedPlayer player(world.rt(), {11, 1});
    ASSERT_TRUE(RunUntil(
        [&] {
            player.AfterFrame();
            return player.Done();
        },
        600))
        << Screen();
    EXPECT_EQ(player.CompletedLevels(), 1);
    EXPECT_GE(player.Choices(), 2);
    EXPECT_EQ(ActiveScene(), c.nextScene);
    EXPECT_EQ(Data().GetMaxCompletedLevelIndex(), c.levelIndex);
    EXPECT_EQ(Data().GetCurrentLevelIndex(), c.nextLevel);
    EXPECT_TRUE(world.HasLogContaining("[autoplay] tap to play"));
    EXPECT_TRUE(world.HasLogContaining("completed"));
    auto exceptions = world.Logs(engine::LogType::Exception);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

INSTANTIATE_TEST_SUITE_P(Levels, ScriptedPlayerTest,
                         ::testing::Values(LevelCase{"First", gameplaytest::FIRST, "Gameplay", gameplaytest::SECOND},
                                           LevelCase{"Second", gameplaytest::SECOND, "DanceGame", gameplaytest::DANCE},
                                           LevelCase{"Final", gameplaytest::FINAL, "TheEnd", gameplaytest::FINAL}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The game's own story levels, each from a fresh store, as zbgame --autoplay plays them.
TEST(ScriptedPlayerContentTest, PlaysEveryShippedStoryLevel) {
    int played = 0;
    for (int index = 0;; ++index) {
        test::WorldOptions options;
        options.contentDir = test::World::DataPath("../../content");
        test::World world(options);
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        game::GameConfigWrapper::GetConfig().adsShowInterstitialFromGlobalStage = 0;
        world.rt().Boot("Lobby");
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
        auto& model = game::ModelController::Instance();
        if (index >= model.LevelRepoModel().LevelCount()) break;
        const auto level = model.LevelRepoModel().GetLevel(index);
        if (level.levelRef->LevelGameplayType() != game::LevelAssetRef::GameplayType::StoryChoice) continue;
        SCOPED_TRACE(level.levelRef->UniqueId());
        model.GameData().SetCurrentLevelIndex(index, false);
        GameplayScene::ShowScene(GameplayScene::SceneParams::ForLevel(index));
        app::ScriptedPlayer player(world.rt(), {static_cast<uint32_t>(5 + index), 1});
        ASSERT_TRUE(world.RunUntil(
            [&] {
                player.AfterFrame();
                return player.Done();
            },
            600));
        EXPECT_EQ(model.GameData().GetMaxCompletedLevelIndex(), index);
        // The final level hands over to the end screen and stays the current one.
        if (model.LevelRepoModel().IsFinalLevelIndex(index))
            EXPECT_EQ(world.rt().ActiveScene().name(), "TheEnd");
        else
            EXPECT_GT(model.GameData().GetCurrentLevelIndex(), index);
        auto exceptions = world.Logs(engine::LogType::Exception);
        EXPECT_TRUE(exceptions.empty()) << exceptions.front();
        ++played;
        engine::Time::SetTimeScale(1);
    }
    EXPECT_GE(played, 8);
}

}  // namespace
