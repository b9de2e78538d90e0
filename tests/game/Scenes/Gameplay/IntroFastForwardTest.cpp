/*
 * Checks how a long stage intro is sped up, first as plain arithmetic from the seconds left and
 * then in a played level. The scene tests open the level, choose the option that leads to stage 1,
 * and sample the engine's time scale while the world runs, until that stage's options appear. The
 * highest sample tells whether the intro was sped up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/Scenes/Gameplay/GameplayWorld.h"

namespace {

using Manager = game::GameplayScene::IntroFastForwardManager;

// The factor is 2 from 4 s left, still 2 at 7.5 s, and 3 at 7.6 s. Real time is 2 x remaining /
// (factor + 1): 7.5 s takes 15 / 3 = 5 s, and 7.6 s takes 15.2 / 4 = 3.8 s.
TEST(IntroFastForwardTest, FactorAndRealTimeByIntroLeft) {
    struct Case {
        float remaining, factor, realSeconds;
    };
    const Case cases[] = {
        {3.9f, 1, 3.9f}, {4, 2, 8.f / 3}, {7.5f, 2, 5}, {7.6f, 3, 3.8f}, {10, 3, 5}, {1.5f, 1, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        EXPECT_FLOAT_EQ(Manager::EvalTargetFactor(c.remaining), c.factor);
        // At factor 1 nothing is sped up, so the real duration is not checked.
        if (c.factor > 1) {
            EXPECT_NEAR(Manager::EvalRealDuration(c.remaining), c.realSeconds, 1e-4);
        }
    }
}

class IntroFastForwardSceneTest : public gameplaytest::GameplayWorld {};

// story_second: stage 0's 3 s intro is never sped up; stage 1's 12 s intro peaks at 3 and takes
// 2 x 12 / (3 + 1) = 6 s of real time.
TEST_F(IntroFastForwardSceneTest, ALongIntroRampsUpAndBackWithinItsRealTime) {
    Open(game::GameplayScene::SceneParams::ForLevel(gameplaytest::SECOND).SkipTapToPlay(true));
    float peak = 1;
    ASSERT_TRUE(RunUntil([&] {
        peak = std::max(peak, engine::Time::timeScale());
        return !Options().empty();
    }));
    EXPECT_FLOAT_EQ(peak, 1.f);
    ASSERT_TRUE(Choose("second_cake"));
    ASSERT_TRUE(RunUntil([&] { return world.HasLogContaining("Initiating intro fast forward"); }, 10));
    // The logged 2 matches the average rate, 12 s of intro in 6 s; the peak checked below is 3.
    EXPECT_TRUE(world.HasLog("Initiating intro fast forward with the time scale rate of 2"));
    const float start = engine::Time::unscaledTime();
    peak = 1;
    ASSERT_TRUE(RunUntil(
        [&] {
            peak = std::max(peak, engine::Time::timeScale());
            const auto shown = Options();
            return std::find(shown.begin(), shown.end(), "<second_paint>") != shown.end();
        },
        20));
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 6.f, 0.2f);
    EXPECT_NEAR(peak, 3.f, 0.1f);
    EXPECT_FALSE(Scene()->IntroFastForward()->IsFastForwarding());
}

TEST_F(IntroFastForwardSceneTest, SwitchedOffNothingIsSpedUp) {
    game::GameConfigWrapper::GetConfig().speedUpLongIntros = false;
    Open(game::GameplayScene::SceneParams::ForLevel(gameplaytest::SECOND).SkipTapToPlay(true));
    ASSERT_TRUE(Choose("second_cake"));
    float peak = 1;
    // The limit is 30 s, not 20, because the 12 s intro now plays at normal speed.
    ASSERT_TRUE(RunUntil(
        [&] {
            peak = std::max(peak, engine::Time::timeScale());
            const auto shown = Options();
            return std::find(shown.begin(), shown.end(), "<second_paint>") != shown.end();
        },
        30));
    EXPECT_FLOAT_EQ(peak, 1.f);
    EXPECT_FALSE(world.HasLogContaining("Initiating intro fast forward"));
}

}  // namespace
