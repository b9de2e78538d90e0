/*
 * Runs tweens inside a stepped world and compares what the helpers leave behind: the animated
 * value, the completion count and the active flag. The getters, setters and callbacks capture
 * locals by reference, so those locals have to stay in scope through the last step that can still
 * touch the tween.
 */
#include <gtest/gtest.h>

#include "game/Utils/TweenUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "tests/support/World.h"

namespace {

class TweenUtilsTest : public ::testing::Test {
protected:
    test::World world;
};

TEST_F(TweenUtilsTest, SafeControlIgnoresMissingAndFinishedTweens) {
    tween::Tween none;
    game::TweenUtils::KillSafe(none);
    game::TweenUtils::CompleteSafe(none, true);

    float v = 0;
    int completions = 0;
    tween::Tween t =
        tween::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f).OnComplete([&] { ++completions; });
    // 1.2 s runs past the 1 s duration, so the tween has completed once by itself; the two calls
    // below must not raise the count to 2.
    world.RunFor(1.2f);
    ASSERT_FALSE(t.IsActive());
    game::TweenUtils::CompleteSafe(t, true);
    game::TweenUtils::KillSafe(t);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenUtilsTest, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    float v = 0;
    int completions = 0;
    tween::Tween t = tween::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)
                         .SetEase(tween::Ease::Linear)
                         .OnComplete([&] { ++completions; });
    world.RunFor(0.5f);
    const float mid = v;
    game::TweenUtils::KillSafe(t);
    world.RunFor(1.f);
    EXPECT_FLOAT_EQ(v, mid);
    EXPECT_EQ(completions, 0);

    tween::Tween u =
        tween::To([&] { return v; }, [&](float x) { v = x; }, 20.f, 1.f).OnComplete([&] { ++completions; });
    // No step separates creation from this call, so the jump to 20 and the callback have to happen
    // inside it.
    game::TweenUtils::CompleteSafe(u, false);
    EXPECT_FLOAT_EQ(v, 20.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenUtilsTest, LocalScaleStartsFromTheScaleWhenTheTweenStarts) {
    auto* go = engine::GameObject::Create("Box");
    tween::Tween t = game::TweenUtils::DOLocalScale(go->transform(), 3.f, 1.f).SetEase(tween::Ease::Linear);
    go->transform()->SetLocalScale({2, 2, 2});  // changed after creation, before the first step
    world.RunFor(0.5f);
    // Linear at 0.5 s of 1 s: 2 + (3 - 2) * 0.5 = 2.5, which needs the start scale to be the 2 set
    // after creation.
    EXPECT_NEAR(go->transform()->localScale().x, 2.5f, 0.02f);
    world.RunFor(0.6f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().z, 3.f);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
