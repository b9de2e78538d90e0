// Scheduled scene changes between the fixture scenes: input off, a real-time cover, then the
// change scheduled last.
#include <gtest/gtest.h>

#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "tests/game/Common/SceneTransitions/SceneTestWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::SceneTransitionManager;

class SceneTransitionManagerTest : public test::SceneTestWorld {};

// The second request replaces the target but not the clock. The cover takes 0.35 s in this scene,
// so the change is due 0.35 s after the first request, not after the second.
TEST_F(SceneTransitionManagerTest, LastScheduledChangeWinsAtTheTimeOfTheFirst) {
    Boot("Menu");
    world.Step();
    Transitions().ScheduleSceneChange("Lobby");
    world.RunFor(0.1f);
    const float alphaAtSecond = Fade().Alpha();
    Transitions().ScheduleSceneChange("DanceGame");
    world.Step();
    // The cover keeps going from where it was rather than starting over.
    EXPECT_GT(Fade().Alpha(), alphaAtSecond);
    EXPECT_TRUE(Transitions().IsPendingSceneChange());

    // Together with the 0.1 s and the single frame already run, this makes 0.3 s since the first
    // request, just short of the change.
    world.RunFor(0.3f - 0.1f - FRAME);
    EXPECT_EQ(ActiveScene(), "Menu");
    // Now 0.4 s since the first request but only 0.3 s since the second. A cover timed from the
    // second would still show Menu.
    world.RunFor(0.1f);
    EXPECT_EQ(ActiveScene(), "DanceGame");
}

TEST_F(SceneTransitionManagerTest, PausedGameStillCoversAndLeavesOnRealTime) {
    Boot("Menu");
    world.Step();
    // With a time scale of 0, a cover that ran on game time would never advance.
    engine::Time::SetTimeScale(0);
    Transitions().ScheduleSceneChange("Lobby");
    world.RunFor(0.2f);
    EXPECT_GT(Fade().Alpha(), 0.5f);
    EXPECT_LT(Fade().Alpha(), 1.f);
    // At 0.3 s the scene must still be the old one, and at 0.4 s the new one, which brackets the
    // 0.35 s cover as in an unpaused game.
    world.RunFor(0.1f);
    EXPECT_EQ(ActiveScene(), "Menu");
    world.RunFor(0.1f);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

TEST_F(SceneTransitionManagerTest, InputIsBlockedWhileTheChangeIsPending) {
    Boot("Menu");
    world.Step();
    auto* play = engine::FindObjectOfType<ui::Button>();
    ASSERT_NE(play, nullptr);
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    // The tap before the request proves that the button can be hit, so the missing clicks later
    // are due to the blocked input.
    world.Tap({50, 50});
    ASSERT_EQ(clicks, 1);

    Transitions().ScheduleSceneChange("Lobby");
    EXPECT_FALSE(InputOn());
    world.Tap({50, 50});
    world.RunFor(0.2f);
    world.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // The button's scene is still active, so the taps did not miss merely because the button was
    // gone.
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(SceneTransitionManagerTest, ScheduleFormsLoadTheirScene) {
    struct Case {
        const char* name;
        std::function<void(SceneTransitionManager&)> schedule;
        const char* expected;
    };
    const Case cases[] = {
        {"by name", [](SceneTransitionManager& m) { m.ScheduleSceneChange("Gameplay"); }, "Gameplay"},
        {"by build index", [](SceneTransitionManager& m) { m.ScheduleSceneChange(1); }, "Lobby"},
        {"restart", [](SceneTransitionManager& m) { m.ScheduleSceneRestart(); }, "Menu"},
        {"by action",
         [](SceneTransitionManager& m) {
             m.ScheduleSceneChange(
                 game::ISceneTransitionManager::Helpher::CreateSceneChangeAction("DanceGame"));
         },
         "DanceGame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own runtime, with types registered and a scene booted as the fixture
        // would do it. The fixture's own world is not booted in this test.
        test::World fresh(Options(test::World::DataPath("game/routing/content")));
        game::RegisterTypes(fresh.rt().Types());
        test::RegisterLaunchRecordProbes(fresh.rt().Types());
        fresh.rt().Boot("Menu");
        game::ModelController::Initialize();
        fresh.Step();
        // A Ref tests false once its object is destroyed, which a plain pointer could not tell.
        engine::Ref<SceneTransitionManager> before = &Transitions();
        c.schedule(*before);
        fresh.RunFor(0.4f);
        EXPECT_EQ(fresh.rt().ActiveScene().name(), c.expected);
        // The manager died with its scene: nothing of the change survives the load.
        EXPECT_FALSE(before);
        // Transitions() searches again and finds the new scene's manager, which must start with
        // nothing pending.
        EXPECT_FALSE(Transitions().IsPendingSceneChange());
    }
}

TEST_F(SceneTransitionManagerTest, BadRequestsScheduleNothing) {
    Boot("Menu");
    world.Step();
    // The name is resolved during the call, so the error reaches the caller instead of appearing
    // after the cover.
    ASSERT_TRUE(
        test::ThrowsWithMessage<std::exception>([&] { Transitions().ScheduleSceneChange("Nowhere"); },
                                                "Cannot resolve scene index for scene name \"Nowhere\""))
        << "expected an error";
    EXPECT_THROW(Transitions().ScheduleSceneChange(game::ISceneTransitionManager::Action{}),
                 engine::ArgumentNullException);
    EXPECT_FALSE(Transitions().IsPendingSceneChange());
    EXPECT_TRUE(InputOn());
    // Longer than the 0.35 s cover, so a change scheduled in spite of the errors would show by
    // now.
    world.RunFor(0.5f);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_EQ(Fade().Alpha(), 0.f);
}

TEST_F(SceneTransitionManagerTest, CancelKeepsTheSceneAndGivesInputBack) {
    Boot("Menu");
    world.Step();
    Transitions().ScheduleSceneChange("Lobby");
    // Cancelled early in the cover, while the alpha is still nearer to clear, so the screen snaps
    // to 0 and not to full cover.
    world.RunFor(0.05f);
    Transitions().CancelPendingSceneChange();
    EXPECT_FALSE(Transitions().IsPendingSceneChange());
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Fade().Alpha(), 0.f);
    // Waits past the moment at which the cancelled change would have run.
    world.RunFor(0.5f);
    EXPECT_EQ(ActiveScene(), "Menu");
    // A schedule after the cancel starts over.
    Transitions().ScheduleSceneChange("Lobby");
    world.RunFor(0.4f);
    EXPECT_EQ(ActiveScene(), "Lobby");
}

TEST_F(SceneTransitionManagerTest, ConcealedSceneIsCoveredFromItsFirstFrameUntilRevealed) {
    Boot("Gameplay");
    // Read before any frame has run: the cover must be up as soon as the scene is loaded, or its
    // first frame would show uncovered.
    EXPECT_EQ(Fade().Alpha(), 1.f);
    world.Step();  // the scene reveals itself at its first frame
    world.RunFor(0.2f);
    EXPECT_GT(Fade().Alpha(), 0.f);
    EXPECT_LT(Fade().Alpha(), 1.f);
    world.RunFor(0.2f);
    EXPECT_EQ(Fade().Alpha(), 0.f);
}

TEST_F(SceneTransitionManagerTest, RevealDoesNothingWhileAChangeIsPendingOrWhenNotConcealed) {
    Boot("Gameplay");
    // Scheduled before the first frame, so the change is already pending when the scene root's
    // Start asks for the reveal.
    Transitions().ScheduleSceneChange("Lobby");
    world.Step();  // the scene's own reveal comes too late
    Transitions().RevealInitialScene();
    world.RunFor(0.2f);
    // The screen began fully covered and must stay so. A reveal that took effect would have
    // lowered the alpha by now.
    EXPECT_EQ(Fade().Alpha(), 1.f);
    world.RunFor(0.2f);
    EXPECT_EQ(ActiveScene(), "Lobby");

    // The lobby is not concealed: a reveal leaves a cover put up by hand.
    world.Step();
    Fade().SetFaded(true);
    Transitions().RevealInitialScene();
    world.RunFor(0.4f);
    EXPECT_EQ(Fade().Alpha(), 1.f);
}

}  // namespace
