#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "app/ScriptedPlayer.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "tests/game/Scenes/Gameplay/GameplayWorld.h"

namespace {

using game::GameplayScene;

struct LevelCase {
    const char* name;
    int levelIndex;
    const char* nextScene;
    int nextLevel;  // the stored current level afterwards
};

class ScriptedPlayerTest : public gameplaytest::GameplayWorld,
                           public ::testing::WithParamInterface<LevelCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Levels, ScriptedPlayerTest,
    ::testing::Values(LevelCase{"First", gameplaytest::FIRST, "Gameplay", gameplaytest::SECOND},
                      LevelCase{"Second", gameplaytest::SECOND, "DanceGame", gameplaytest::DANCE},
                      LevelCase{"Final", gameplaytest::FINAL, "TheEnd", gameplaytest::FINAL}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using Tappable = ui::UiTextRenderer::Tappable;

// The game's own story levels, each from a fresh store, as zbgame --autoplay plays them: `watch`
// looks at every frame of a level, `check` at the level once it is done. With `allBuilt`, the
// levels that only a remote level order brings in are played too. Returns the levels played.
int PlayEveryShippedStoryLevel(
    app::ScriptedPlayer::Options options, bool allBuilt, const std::function<void(test::World&)>& watch,
    const std::function<void(test::World&, const game::LevelRepoModel::LevelInfo&)>& check) {
    int played = 0;
    for (int index = 0;; ++index) {
        test::WorldOptions worldOptions;
        worldOptions.contentDir = test::World::DataPath("../../content");
        test::World world(worldOptions);
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        auto& config = game::GameConfigWrapper::GetConfig();
        config.adsShowInterstitialFromGlobalStage = 0;
        if (allBuilt)
            for (const auto& level : game::BuildLevelIndex::Instance().Levels())
                config.levelSequenceOverride.push_back(level->UniqueId());
        world.rt().Boot("Lobby");
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
        auto& model = game::ModelController::Instance();
        if (index >= model.LevelRepoModel().LevelCount()) break;
        const auto level = model.LevelRepoModel().GetLevel(index);
        if (level.levelRef->LevelGameplayType() != game::LevelAssetRef::GameplayType::StoryChoice) continue;
        SCOPED_TRACE(level.levelRef->UniqueId());
        model.GameData().SetCurrentLevelIndex(index, false);
        GameplayScene::ShowScene(GameplayScene::SceneParams::ForLevel(index));
        options.seed = static_cast<uint32_t>(5 + index);
        app::ScriptedPlayer player(world.rt(), options);
        EXPECT_TRUE(world.RunUntil(
            [&] {
                player.AfterFrame();
                watch(world);
                return player.Done();
            },
            600));
        check(world, level);
        auto exceptions = world.Logs(engine::LogType::Exception);
        EXPECT_TRUE(exceptions.empty()) << exceptions.front();
        ++played;
        engine::Time::SetTimeScale(1);
    }
    return played;
}

TEST(ScriptedPlayerContentTest, PlaysEveryShippedStoryLevel) {
    const int played = PlayEveryShippedStoryLevel(
        {0, 1}, false, [](test::World&) {},
        [](test::World& world, const game::LevelRepoModel::LevelInfo& level) {
            auto& model = game::ModelController::Instance();
            EXPECT_EQ(model.GameData().GetMaxCompletedLevelIndex(), level.globalLevelIndex);
            // The final level hands over to the end screen and stays the current one.
            if (model.LevelRepoModel().IsFinalLevelIndex(level.globalLevelIndex))
                EXPECT_EQ(world.rt().ActiveScene().name(), "TheEnd");
            else
                EXPECT_GT(model.GameData().GetCurrentLevelIndex(), level.globalLevelIndex);
        });
    EXPECT_GE(played, 8);
}

// Every choice of the shipped levels is a riddle: the buttons show what their pictures picture,
// or the ad offer of a premium option, never the outcome; the intro's clue is enough to choose.
TEST(ScriptedPlayerContentTest, ShippedChoicesShowPicturesNotOutcomes) {
    static const char* const OUTCOME_WORDS[] = {"win",     "fail", "right", "wrong",
                                                "correct", "fake", "dup",   "premium"};
    ui::UiTextRenderer renderer;
    std::set<std::string> labels;  // every option label of the level being played
    int frame = 0, offers = 0, built = 0;
    app::ScriptedPlayer::Options options{0, 1};
    options.wrongChance = 0;
    options.offerChance = 0;
    const int played = PlayEveryShippedStoryLevel(
        options, true,
        [&](test::World&) {
            if (++frame % 6) return;
            renderer.Render();
            for (const Tappable& t : renderer.Tappables())
                if (t.kind == "button" && (t.label.front() == '<' || t.label == "\"Watch a video\""))
                    labels.insert(t.label);
        },
        [&](test::World& world, const game::LevelRepoModel::LevelInfo& level) {
            for (const std::string& label : labels) {
                std::string lower = label;
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                for (const char* word : OUTCOME_WORDS)
                    EXPECT_THAT(lower, ::testing::Not(::testing::HasSubstr(word)));
            }
            built = static_cast<int>(game::BuildLevelIndex::Instance().Levels().size());
            offers += static_cast<int>(labels.count("\"Watch a video\""));
            labels.clear();
            // Every choice stage was met, and the clue led to the right picture each time.
            const auto& stages = level.levelRef->Stages();
            int choices = 0;
            for (size_t stage = 0; stage < stages.size(); ++stage) {
                if (!stages[stage].digLevelId.empty()) continue;
                ++choices;
                EXPECT_TRUE(world.HasLog(fmt::format("Stage {} choice shown", stage + 1))) << stage;
            }
            EXPECT_GE(choices, 2);
            EXPECT_FALSE(world.HasLogContaining("was wrong"));
            EXPECT_FALSE(world.HasLogContaining("pick one not tried"));
        });
    EXPECT_EQ(played, built);
    EXPECT_GE(offers, 3) << "the levels with a premium option show it as an offer";
}

}  // namespace
