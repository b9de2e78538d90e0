// The fade screen's animations on its own: real time, one fade at a time, snapping on cancel.
#include <gtest/gtest.h>

#include "game/Common/SceneTransitions/UiFadeScreen.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "tests/game/Common/SceneTransitions/SceneTestWorld.h"

namespace {

// Boots a scene only to get a fade screen and a running clock. No game model is built, as the
// fades need none.
class UiFadeScreenTest : public test::SceneTestWorld {
protected:
    UiFadeScreenTest() {
        Boot("Menu", false);
        world.Step();
    }
    // Writes the image's colour directly, so a cancel can be tried at an exact alpha with no fade
    // running.
    void SetAlpha(float a) { Fade().imgFadeScreen->color.a = a; }
};

TEST_F(UiFadeScreenTest, CancelSnapsToTheNearerEndWithTiesToClear) {
    // The limit lies at one half: 0.5 still goes to 0, while 0.51 goes to 1.
    const struct {
        float alpha;
        float expected;
    } cases[] = {{0.3f, 0.f}, {0.5f, 0.f}, {0.51f, 1.f}, {1.f, 1.f}};
    for (auto c : cases) {
        SCOPED_TRACE(c.alpha);
        SetAlpha(c.alpha);
        Fade().CancelAnimation();
        EXPECT_EQ(Fade().Alpha(), c.expected);
    }
}

TEST_F(UiFadeScreenTest, CancelStopsTheFadeWithoutItsCompletion) {
    bool completed = false;
    Fade().AnimateFadeOut(0.35f, [&] { completed = true; });
    // At 0.3 s of 0.35 s the cover is past one half, so the cancel snaps it to 1. The screen looks
    // finished, yet the completion must not run.
    world.RunFor(0.3f);
    Fade().CancelAnimation();
    EXPECT_EQ(Fade().Alpha(), 1.f);
    world.RunFor(0.5f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(Fade().IsAnimating());
}

TEST_F(UiFadeScreenTest, CrossFadeCoversRunsTheActionThenReveals) {
    engine::Time::SetTimeScale(0);
    int calls = 0;
    float alphaAtAction = -1;
    Fade().AnimateCrossFade(0.35f, [&] {
        ++calls;
        alphaAtAction = Fade().Alpha();
    });
    // The action is due at 0.35 s, between the checks at 0.3 s and 0.4 s. The reveal takes another
    // 0.35 s and is over by 0.8 s.
    world.RunFor(0.3f);
    EXPECT_EQ(calls, 0);
    world.RunFor(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(alphaAtAction, 1.f);
    world.RunFor(0.4f);
    EXPECT_EQ(Fade().Alpha(), 0.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UiFadeScreenTest, AnotherFadeKillsTheCrossFadeAndItsAction) {
    bool called = false;
    Fade().AnimateCrossFade(0.35f, [&] { called = true; });
    world.RunFor(0.2f);
    Fade().AnimateFadeIn(nullptr);
    // Long enough for both halves of the cross fade, so an action that had survived would have
    // run.
    world.RunFor(1.f);
    EXPECT_FALSE(called);
    EXPECT_EQ(Fade().Alpha(), 0.f);
}

TEST_F(UiFadeScreenTest, DefaultDurationComesFromTheScene) {
    EXPECT_FLOAT_EQ(Fade().DefaultDuration(), 0.35f);
    // Changed before the fade starts. With 1 s, the fade is unfinished at 0.9 s and complete at
    // 1.05 s.
    Fade().defaultDuration = 1.f;
    bool done = false;
    Fade().AnimateFadeOut([&] { done = true; });
    world.RunFor(0.9f);
    EXPECT_FALSE(done);
    world.RunFor(0.15f);
    EXPECT_TRUE(done);
    EXPECT_EQ(Fade().Alpha(), 1.f);
}

TEST_F(UiFadeScreenTest, DestroyedCoverStopsItsFadeAndNeverCompletes) {
    bool completed = false;
    Fade().AnimateFadeOut(0.35f, [&] { completed = true; });
    // Destroyed with the fade still running; the wait that follows outlasts its 0.35 s.
    engine::Destroy(Fade().gameObject());
    world.RunFor(0.5f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

}  // namespace
