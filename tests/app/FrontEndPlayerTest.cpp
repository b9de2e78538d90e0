// The scripted player around the levels: from the end screen it watches missed fails, goes to the
// lobby, flips one setting there and plays on, pressing only what the text screen shows.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptedPlayer.h"
#include "game/Model/FailRecapModel.h"
#include "game/Scenes/TheEnd/TheEndScene.h"
#include "tests/game/Scenes/Gameplay/GameplayWorld.h"

namespace {

class FrontEndPlayerTest : public gameplaytest::GameplayWorld {
protected:
    std::string Autoplay() {
        std::string out;
        for (const auto& line : world.Logs())
            if (line.find("[autoplay]") != std::string::npos) out += line + "\n";
        return out;
    }
    int Count(const std::string& part) {
        int n = 0;
        for (const auto& line : world.Logs()) n += line.find(part) != std::string::npos;
        return n;
    }

    // Every level done: the end screen offers the missed fails and the lobby its roster.
    void ShowTheEnd() {
        Boot();
        for (int i = 0; i <= gameplaytest::FINAL; ++i) {
            Data().TryUpdateMaxCompletedLevelIndex(i);
            if (Data().GetMaxUnlockedLevelIndex() <= i) Data().IncrementMaxUnlockedLevelIndex();
        }
        Data().SetCurrentLevelIndex(gameplaytest::FINAL, false);
        Step(2);
        game::TheEndScene::ShowScene(*engine::FindObjectOfType<game::SceneTransitionManager>());
    }
    static int Unwatched() {
        return game::ModelController::Instance().FailRecapModel().GetUnwatchedFailAmount();
    }
};

// Asked for more levels than there are, it plays on from the end screen.
TEST_F(FrontEndPlayerTest, WatchesFailsFromTheEndScreenAndTheLobbyAndFlipsOneSetting) {
    ShowTheEnd();
    const int unwatched = Unwatched();
    app::ScriptedPlayer player(world.rt(), {3, 20});
    world.RunUntil(
        [&] {
            player.AfterFrame();
            return Count("[autoplay] level completed") >= 2;
        },
        400);
    EXPECT_GE(Count("[autoplay] look at the missed fails"), 1);
    EXPECT_GE(Count("[autoplay] watch the fail"), 2);
    EXPECT_GE(Count("[autoplay] leave the fail recap"), 2);
    EXPECT_EQ(Count("[autoplay] flip a setting"), 1) << Autoplay();
    EXPECT_EQ(Count("[autoplay] close the settings"), 1);
    EXPECT_GE(Count("[autoplay] play :"), 1);
    EXPECT_LT(Unwatched(), unwatched);
    auto exceptions = world.Logs(engine::LogType::Exception);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

// With every fail watched, one look at the roster is enough: it plays on instead of opening it
// again each time the end screen or the lobby comes.
TEST_F(FrontEndPlayerTest, AnAllWatchedRosterIsNotOpenedAgain) {
    ShowTheEnd();
    auto& model = game::ModelController::Instance();
    for (int level = 0; level < model.LevelRepoModel().LevelCount(); ++level) {
        const auto& stages = model.LevelRepoModel().GetLevel(level).levelRef->Stages();
        for (size_t stage = 0; stage < stages.size(); ++stage)
            if (stages[stage].hasFailPhase)
                model.FailRecapModel().SetFailWatched(level, static_cast<int>(stage));
    }
    model.FailRecapModel().InvalidateUnwatchedFailCount();
    ASSERT_EQ(Unwatched(), 0);
    app::ScriptedPlayer player(world.rt(), {3, 20});
    world.RunUntil(
        [&] {
            player.AfterFrame();
            return Count("[autoplay] level completed") >= 3;
        },
        600);
    EXPECT_GE(Count("[autoplay] level completed"), 3) << Autoplay();
    EXPECT_LE(Count("[autoplay] look at the missed fails") + Count("[autoplay] open the fail roster"), 1)
        << Autoplay();
}

// Playing to the end, it watches what is left from the end screen and the lobby's roster and then
// stops, without playing a level again.
TEST_F(FrontEndPlayerTest, AtTheEndItWatchesEveryMissedFailAndFinishes) {
    ShowTheEnd();
    ASSERT_GT(Unwatched(), 1);
    app::ScriptedPlayer player(world.rt(), {3, -1});
    ASSERT_TRUE(world.RunUntil(
        [&] {
            player.AfterFrame();
            return player.Done();
        },
        600))
        << Autoplay();
    EXPECT_EQ(Unwatched(), 0);
    EXPECT_EQ(Count("[autoplay] finished"), 1);
    EXPECT_GE(Count("[autoplay] open the fail roster"), 1) << "a replayed fail leaves for the lobby";
    EXPECT_EQ(Count("[autoplay] play :"), 0) << Autoplay();
    EXPECT_EQ(Count("[autoplay] play again"), 0);
    const std::string played = Autoplay();
    world.RunUntil(
        [&] {
            player.AfterFrame();
            return false;
        },
        30);
    EXPECT_EQ(Autoplay(), played) << "nothing is pressed once it has finished";
}

}  // namespace
