#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScriptedPlayer.h"
#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/Time.h"
#include "platform/mediation/MediationSdk.h"
#include "platform/mediation/MediationSimulation.h"
#include "tests/support/World.h"

namespace {

std::string Tail(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

// The game's content on a fresh store.
test::WorldOptions FirstStart(bool developmentMode) {
    test::WorldOptions options;
    options.contentDir = test::World::DataPath("../../content");
    options.developmentMode = developmentMode;
    options.seed = 3;
    return options;
}

// zbgame's runtime as a player starts it for the first time, outside development mode: the
// loader, the kit's boot with the consent prompt the scripted player agrees to, level 0, and
// an ad between stages, paced, that the player closes.
TEST(ScriptedPromptPlayerTest, TheRealRoadReachesLevelZeroAndClosesAPacedAd) {
    test::World world(FirstStart(false));
    game::RegisterTypes(world.rt().Types());
    game::RegisterStartup(world.rt());
    // The ad stays up until it is closed.
    auto ms = mediation::MediationSimulation::Current().Settings();
    ms.closeAfter = -1;
    mediation::MediationSimulation::Current().SetSettings(ms);
    world.rt().Boot();
    app::ScriptedPlayer player(world.rt(), {3, -1});
    auto step = [&](auto done, float limit) {
        return world.RunUntil(
            [&] {
                player.AfterFrame();
                return done();
            },
            limit);
    };
    ASSERT_TRUE(step(
        [&] { return world.rt().ActiveScene().name() == "Gameplay" && kit::Ombrakit::Initialized(); }, 30.f));
    EXPECT_TRUE(world.HasLog("[autoplay] agree to the consent prompt : [2] button \"I agree\""));
    EXPECT_EQ(game::ModelController::Instance().GameData().GetCurrentLevelIndex(), 0);
    EXPECT_EQ(mediation::MediationSdk::Current().HasUserConsent(), true);

    ASSERT_TRUE(step([&] { return world.HasLogContaining("[autoplay] close the ad : "); }, 240.f))
        << Tail(world.Logs());
    const auto& impressions = mediation::MediationSdk::Current().Impressions();
    bool interstitial = false;
    for (const auto& i : impressions)
        interstitial = interstitial || i.format == mediation::AdFormat::Interstitial;
    EXPECT_TRUE(interstitial);
    // The first interstitial comes only once every pacing rule allows it.
    for (const auto& i : impressions) {
        if (i.format == mediation::AdFormat::Interstitial) {
            EXPECT_GE(i.at, 45.0);
        }
    }
    // The press lands in the next frame and closes the ad.
    EXPECT_TRUE(step([&] { return !mediation::MediationSdk::Current().AdOnScreen().has_value(); }, 1.f));
    auto exceptions = world.Logs(engine::LogType::Exception);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

// A development run (zbgame --dev) starts through the same loader: the prompt, the kit's boot and
// the hold come before level 0.
TEST(ScriptedPromptPlayerTest, ADevelopmentRunPassesThroughTheLoaderToLevelZero) {
    test::World world(FirstStart(true));
    game::RegisterTypes(world.rt().Types());
    game::RegisterStartup(world.rt());
    world.rt().Boot();
    app::ScriptedPlayer player(world.rt(), {3, -1});
    bool agreedFirst = false;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            player.AfterFrame();
            if (world.HasLogContaining("[autoplay] agree to the consent prompt")) agreedFirst = true;
            return world.rt().ActiveScene().name() == "Gameplay";
        },
        30.f))
        << Tail(world.Logs());
    EXPECT_TRUE(agreedFirst) << "the prompt shows before the level";
    EXPECT_TRUE(kit::Ombrakit::Initialized());
    EXPECT_GE(engine::Time::time(), 2.1f) << "the loader holds its screen";
    EXPECT_EQ(game::ModelController::Instance().GameData().GetCurrentLevelIndex(), 0);
    auto exceptions = world.Logs(engine::LogType::Exception);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

}  // namespace
