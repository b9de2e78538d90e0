/*
 * Drives the time-scale arbiter through real frames of a test world and compares the engine's
 * global time scale with what the live handles ask for. A typical test obtains handles for an
 * owner, sets factors on them, steps the world and reads the scale back, because a factor reaches
 * the engine in the arbiter's late step and not when it is set. A helper behaviour lets a test
 * change factors in the middle of a frame. Further cases cover freeing handles, a scene change,
 * switching the arbiter off and adding a second one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/Common/TimeScaleManager.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using game::TimeScaleManager;
using Handle = TimeScaleManager::Handle;

// Runs a test's action in its Update, before the arbiter's late-frame step.
class FrameAction : public engine::Behaviour {
public:
    // Holds one pending action: storing another before the next Update replaces it.
    std::function<void()> action;

protected:
    void Update() override {
        // The exchange empties the member before the call, so the action runs once, and an action
        // that stores a new one leaves it for the next frame.
        if (action) std::exchange(action, nullptr)();
    }
};

class TimeScaleManagerTest : public ::testing::Test {
protected:
    TimeScaleManagerTest() {
        // The scene is loaded before the objects are created, so that they live in it.
        world.rt().LoadSceneNow(0);
        actor = engine::GameObject::Create("Actor")->AddComponent<FrameAction>();
        // The name matters: the error for a handle that is no longer registered quotes it.
        owner = engine::GameObject::Create("Dialog");
    }
    static test::WorldOptions Content() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("game/foundation/content");
        return o;
    }
    static float Scale() { return engine::Time::timeScale(); }
    // Runs `action` inside the next frame's update.
    void InFrame(std::function<void()> action) {
        // The late step belongs to the same frame as this Update, so on return the scale already
        // reflects what the action changed.
        actor->action = std::move(action);
        world.Step(0.1f);
    }

    // Members are initialised before the constructor body runs, so the engine world exists by the
    // time the body loads a scene and creates objects.
    test::World world{Content()};
    FrameAction* actor = nullptr;
    engine::GameObject* owner = nullptr;
};

TEST_F(TimeScaleManagerTest, WithoutHandlesTheLateStepAfterEnablingSetsOne) {
    engine::Time::SetTimeScale(0.25f);
    TimeScaleManager& arbiter = TimeScaleManager::Instance();
    EXPECT_EQ(arbiter.gameObject()->name(), "TimeScaleManager");
    EXPECT_EQ(&TimeScaleManager::Instance(), &arbiter);
    // Creating the arbiter leaves the directly set 0.25 alone; the next late step replaces it with
    // 1, the product of no factors.
    EXPECT_EQ(Scale(), 0.25f);
    world.Step(0.1f);
    EXPECT_EQ(Scale(), 1.f);
}

TEST_F(TimeScaleManagerTest, TheProductOfLiveHandlesIsAppliedInTheLateStep) {
    auto& arbiter = TimeScaleManager::Instance();
    auto one = arbiter.ObtainHandle(owner);
    auto pause = arbiter.ObtainHandle(owner);
    // Handles may belong to different owners, a game object or a component; their factors still go
    // into one product.
    auto fast = arbiter.ObtainHandle(actor);
    InFrame([&] {
        pause->SetTimeScale(0.f);
        fast->SetTimeScale(3.f);
    });
    // 1 x 0 x 3 = 0: a single pausing handle outweighs any speed-up, and the untouched handle
    // counts as 1.
    EXPECT_EQ(Scale(), 0.f);

    InFrame([&] {
        pause->SetTimeScale(1.f);
        // Not before the late step.
        EXPECT_EQ(Scale(), 0.f);
    });
    // With the pause back at 1 the product is 1 x 1 x 3 = 3.
    EXPECT_EQ(Scale(), 3.f);
    EXPECT_EQ(one->TimeScale(), 1.f);

    // The next frame runs at the new scale.
    const double before = engine::Time::timeAsDouble();
    world.Step(0.1f);
    // The step is 0.1 s of real time, so game time moves by 0.1 x 3 = 0.3 s.
    EXPECT_NEAR(engine::Time::timeAsDouble() - before, 0.3, 1e-6);
}

TEST_F(TimeScaleManagerTest, ChangesWithinAFrameAreAppliedOnceWithTheirFinalValues) {
    auto& arbiter = TimeScaleManager::Instance();
    auto h = arbiter.ObtainHandle(owner);
    // Lets the arbiter apply its initial state first, so that the next frame shows the effect of
    // the two changes alone.
    world.Step(0.1f);
    InFrame([&] {
        h->SetTimeScale(0.f);
        h->SetTimeScale(0.5f);
    });
    EXPECT_EQ(Scale(), 0.5f);

    // A frame with no change writes nothing: a value set directly stands.
    engine::Time::SetTimeScale(0.7f);
    world.Step(0.1f);
    EXPECT_EQ(Scale(), 0.7f);
    // Until something changes again.
    arbiter.Invalidate();
    world.Step(0.1f);
    EXPECT_EQ(Scale(), 0.5f);
}

TEST_F(TimeScaleManagerTest, FreeingAPausingHandleRestoresTheOthersInTheSameFrame) {
    auto& arbiter = TimeScaleManager::Instance();
    auto slow = arbiter.ObtainHandle(owner);
    auto pause = arbiter.ObtainHandle(owner);
    slow->SetTimeScale(0.5f);
    pause->SetTimeScale(0.f);
    world.Step(0.1f);
    EXPECT_EQ(Scale(), 0.f);
    // Freeing happens in Update, so the late step of that frame already computes the product
    // without the 0, leaving 0.5.
    InFrame([&] { pause->FreeHandle(); });
    EXPECT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(pause->IsFreed());
    EXPECT_EQ(arbiter.HandleCount(), 1);
}

TEST_F(TimeScaleManagerTest, FreeingTwiceRaisesTheCannotFindMessage) {
    auto& arbiter = TimeScaleManager::Instance();
    auto h = arbiter.ObtainHandle(owner);
    h->FreeHandle();
    // The first call took the handle off the arbiter's list, so the second finds no registration.
    // The Try variant reports the same situation as false instead of throwing.
    ASSERT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>(
        [&] { h->FreeHandle(); }, "Cannot find a registered handle for owner \"Dialog\""));
    EXPECT_FALSE(h->TryFreeHandle());

    auto live = arbiter.ObtainHandle(owner);
    EXPECT_TRUE(live->TryFreeHandle());
    EXPECT_FALSE(live->TryFreeHandle());

    auto flagged = arbiter.ObtainHandle(&arbiter, "GameAds");
    // Flagging the handle directly, without freeing it through the arbiter, leads to the other
    // error. That message quotes the label passed as second argument, not the name of the owner.
    flagged->SetAsFreed();
    ASSERT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>(
        [&] { arbiter.FreeHandle(*flagged); }, "The handle \"GameAds\" has been freed already."));
}

TEST_F(TimeScaleManagerTest, AFactorSetOnAFreedHandleNoLongerCounts) {
    auto& arbiter = TimeScaleManager::Instance();
    auto keep = arbiter.ObtainHandle(owner);
    auto gone = arbiter.ObtainHandle(owner);
    keep->SetTimeScale(2.f);
    gone->FreeHandle();
    world.Step(0.1f);
    EXPECT_EQ(Scale(), 2.f);
    engine::Time::SetTimeScale(0.7f);
    InFrame([&] { gone->SetTimeScale(0.f); });
    // Marked dirty (the direct 0.7 is overwritten) but the product is unchanged.
    EXPECT_EQ(Scale(), 2.f);
    // The freed handle still stores what it is given; the value just no longer enters the product.
    EXPECT_EQ(gone->TimeScale(), 0.f);
}

TEST_F(TimeScaleManagerTest, FreeAllHandlesTakesEveryHandleOfThatOwner) {
    auto& arbiter = TimeScaleManager::Instance();
    auto a = arbiter.ObtainHandle(owner);
    auto other = arbiter.ObtainHandle(actor);
    // Obtained after the other owner's handle, so that the two to be freed are not neighbours and
    // the one between them has to survive.
    auto b = arbiter.ObtainHandle(owner);
    a->SetTimeScale(0.f);
    b->SetTimeScale(0.f);
    other->SetTimeScale(0.5f);
    // Both zeros go at once; the remaining factor 0.5 is the whole product.
    arbiter.FreeAllHandles(owner);
    EXPECT_TRUE(a->IsFreed());
    EXPECT_TRUE(b->IsFreed());
    EXPECT_FALSE(other->IsFreed());
    world.Step(0.1f);
    EXPECT_EQ(Scale(), 0.5f);
}

TEST_F(TimeScaleManagerTest, LeavingASceneWithAPauseStartsTheNextOneUnpaused) {
    auto old = TimeScaleManager::Instance().ObtainHandle(owner);
    old->SetTimeScale(0.f);
    world.Step(0.1f);
    ASSERT_EQ(Scale(), 0.f);

    engine::SceneManager::LoadScene("Lobby");
    world.Step(0.1f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(Scale(), 1.f);
    // Current reports the missing arbiter as null, whereas Instance below creates a new one.
    EXPECT_EQ(TimeScaleManager::Current(), nullptr);

    // A handle that outlived its arbiter is harmless to the next one.
    auto& next = TimeScaleManager::Instance();
    EXPECT_EQ(next.HandleCount(), 0);
    old->SetTimeScale(0.f);
    // The handle was not freed when its scene went, so the first attempt still succeeds and the
    // second returns false, even with its arbiter gone.
    EXPECT_TRUE(old->TryFreeHandle());
    EXPECT_FALSE(old->TryFreeHandle());
    world.Step(0.1f);
    EXPECT_EQ(Scale(), 1.f);
    const double before = engine::Time::timeAsDouble();
    world.Step(0.1f);
    EXPECT_NEAR(engine::Time::timeAsDouble() - before, 0.1, 1e-6);
}

TEST_F(TimeScaleManagerTest, DisablingTheArbiterSetsOneAtOnceAndEnablingReapplies) {
    auto& arbiter = TimeScaleManager::Instance();
    auto h = arbiter.ObtainHandle(owner);
    h->SetTimeScale(0.f);
    world.Step(0.1f);
    // Disabling restores 1 without waiting for a late step. The handle keeps its 0, which is why
    // the pause returns on the first step after enabling.
    arbiter.SetEnabled(false);
    EXPECT_EQ(Scale(), 1.f);
    arbiter.SetEnabled(true);
    world.Step(0.1f);
    EXPECT_EQ(Scale(), 0.f);
}

TEST_F(TimeScaleManagerTest, ASecondArbiterIsRefused) {
    auto& first = TimeScaleManager::Instance();
    // The refused component logs the message and does not displace the first arbiter as the
    // current one.
    engine::GameObject::Create("Another")->AddComponent<TimeScaleManager>();
    EXPECT_TRUE(world.HasLogContaining("There's another TimeScaleManager exist on the scene."));
    EXPECT_EQ(TimeScaleManager::Current(), &first);
}

}  // namespace
