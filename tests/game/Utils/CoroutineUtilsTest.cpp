/*
 * Checks the delayed-call, stop and interpolation helpers of CoroutineUtils by advancing a
 * simulated world frame by frame. The fixture builds the world and puts one host behaviour in it;
 * a test then tries to schedule work on a host, steps the world and compares a counter or a list
 * of reported values. The order of scheduling, changing the time scale or active state, and
 * stepping is what decides each result. Callbacks hold references to test locals or to the
 * fixture, so those must outlive the steps that run them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using game::CoroutineUtils;

class Host : public engine::Behaviour {};

class CoroutineUtilsTest : public ::testing::Test {
protected:
    // The world member is constructed before this body runs, so the host object has a world to be
    // created in.
    CoroutineUtilsTest() { host = engine::GameObject::Create("Host")->AddComponent<Host>(); }
    test::World world;
    Host* host = nullptr;
    int calls = 0;
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
};

TEST_F(CoroutineUtilsTest, GameTimeCallsWaitOutAPauseAndRealTimeCallsDoNot) {
    // With the scale at 0 game time stands still, so the 6 seconds run below bring only the
    // unscaled call to its end.
    engine::Time::SetTimeScale(0.f);
    int scaled = 0, unscaled = 0;
    EXPECT_TRUE(CoroutineUtils::InvokeDelayed(host, 1.f, [&] { ++scaled; }));
    EXPECT_TRUE(CoroutineUtils::InvokeDelayedUnscaled(host, 1.f, [&] { ++unscaled; }));
    world.RunFor(0.9f, 0.1f);
    EXPECT_EQ(unscaled, 0);
    world.RunFor(0.1f, 0.1f);
    EXPECT_EQ(unscaled, 1);
    world.RunFor(5.f, 0.1f);
    EXPECT_EQ(scaled, 0);

    engine::Time::SetTimeScale(2.f);
    // At scale 2, 0.4 real seconds add 0.8 seconds of game time, short of the 1 second delay. The
    // next 0.1 brings it to 1.0 and the call fires.
    world.RunFor(0.4f, 0.1f);
    EXPECT_EQ(scaled, 0);
    world.RunFor(0.1f, 0.1f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(CoroutineUtilsTest, NextFrameCallsRunOnTheFollowingFrameOnly) {
    CoroutineUtils::InvokeNextFrame(host, Count());
    EXPECT_EQ(calls, 0);
    world.Step();
    EXPECT_EQ(calls, 1);
    world.Step();
    EXPECT_EQ(calls, 1);

    // A delay of 0 or less also resumes on the next frame, even while paused.
    engine::Time::SetTimeScale(0.f);
    CoroutineUtils::InvokeDelayed(host, 0.f, Count());
    CoroutineUtils::InvokeDelayed(host, -1.f, Count());
    world.Step();
    // Both calls land in the same step: 1 from before plus 2 makes 3.
    EXPECT_EQ(calls, 3);
}

TEST_F(CoroutineUtilsTest, AnInactiveHostStartsNothing) {
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(CoroutineUtils::InvokeNextFrame(host, Count()));
    EXPECT_FALSE(CoroutineUtils::InvokeDelayed(host, 0.1f, Count()));
    EXPECT_FALSE(CoroutineUtils::InvokeDelayedUnscaled(host, 0.1f, Count()));
    // Reactivating the object shows that the refused calls were dropped rather than queued. The
    // refusal is also quiet, as no error is logged.
    host->gameObject()->SetActive(true);
    world.RunFor(1.f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(world.Logs(engine::LogType::Error).empty());
}

TEST_F(CoroutineUtilsTest, AHostInsideAnInactiveParentIsLeftToTheEngineToRefuse) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    Host* child = engine::GameObject::Create("Child", parent->transform())->AddComponent<Host>();
    // Only the parent is switched off while the child's own flag stays on. This refusal comes with
    // a logged message, unlike the one for a host that is itself inactive.
    parent->SetActive(false);
    EXPECT_FALSE(CoroutineUtils::InvokeNextFrame(child, Count()));
    EXPECT_TRUE(world.HasLogContaining("Coroutine couldn't be started"));
    parent->SetActive(true);
    world.RunFor(0.5f);
    EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineUtilsTest, CallsEndWithTheirHostsObjectButNotWithTheComponent) {
    CoroutineUtils::InvokeNextFrame(host, Count());
    host->gameObject()->SetActive(false);
    world.Step();
    // Deactivation ended the call for good, so reactivating before the next step does not bring it
    // back.
    host->gameObject()->SetActive(true);
    world.Step();
    EXPECT_EQ(calls, 0);

    CoroutineUtils::InvokeDelayedUnscaled(host, 0.2f, Count());
    // Disabling just the component leaves the call running, so the count still goes up to 1.
    host->SetEnabled(false);
    world.RunFor(0.5f, 0.1f);
    EXPECT_EQ(calls, 1);

    host->SetEnabled(true);
    CoroutineUtils::InvokeDelayed(host, 0.2f, Count());
    engine::Destroy(host->gameObject());
    world.RunFor(0.5f, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineUtilsTest, AFailingActionEndsOnlyItsOwnCall) {
    // The failing action is scheduled first and on the same host, so a count of 1 shows that its
    // exception did not hold up the call behind it.
    CoroutineUtils::InvokeNextFrame(host, [] { throw std::runtime_error("action broke"); });
    CoroutineUtils::InvokeNextFrame(host, Count());
    EXPECT_NO_THROW(world.Step());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(world.HasLogContaining("action broke"));
}

TEST_F(CoroutineUtilsTest, StopCoroutineSafe) {
    auto call = CoroutineUtils::InvokeDelayedUnscaled(host, 0.1f, Count());
    CoroutineUtils::StopCoroutineSafe(host, call);
    // A handle that refers to no routine is accepted, so callers need not check theirs first. A
    // null host still raises, as the last check shows.
    CoroutineUtils::StopCoroutineSafe(host, engine::RoutineHandle{});
    world.RunFor(0.5f, 0.1f);
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(test::Throws<engine::ArgumentNullException>(
        [&] { CoroutineUtils::StopCoroutineSafe(nullptr, call); },
        [&](const engine::ArgumentNullException& e) { EXPECT_EQ(e.ParamName(), "host"); }));
}

TEST_F(CoroutineUtilsTest, InterpolationReportsStartEachFrameAndEndOnce) {
    std::vector<float> values;
    CoroutineUtils::CoInterpolate(
        host, [&](float v) { values.push_back(v); }, 0.f, 100.f, 1.f, game::EasingFunction::Ease::Linear);
    EXPECT_EQ(values, std::vector<float>{0.f});
    // Quarter-second steps over a 1 second run report 25, 50, 75 and 100, and the remaining four
    // frames add nothing. Quarters are exact in binary, so the floats can be compared for
    // equality.
    world.RunFor(2.f, 0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.f, 25.f, 50.f, 75.f, 100.f}));

    values.clear();
    // With no duration the end value is reported at once and the start value 3 is skipped.
    CoroutineUtils::CoInterpolate(
        host, [&](float v) { values.push_back(v); }, 3.f, 7.f, 0.f, game::EasingFunction::Ease::OutBack);
    EXPECT_EQ(values, std::vector<float>{7.f});
    world.RunFor(1.f, 0.25f);
    EXPECT_EQ(values, std::vector<float>{7.f});
}

TEST_F(CoroutineUtilsTest, InterpolationRunsOnScaledTimeAndItsSlotReplacesTheRunningOne) {
    std::vector<float> first, second;
    engine::RoutineHandle slot;
    CoroutineUtils::CoInterpolate(
        host, slot, [&](float v) { first.push_back(v); }, 0.f, 1.f, 1.f, game::EasingFunction::Ease::InQuad);
    engine::Time::SetTimeScale(0.f);
    world.RunFor(1.f, 0.25f);
    // One report of the start plus one for each of the four paused frames: progress stays at 0 but
    // reporting goes on.
    EXPECT_EQ(first, (std::vector<float>{0.f, 0.f, 0.f, 0.f, 0.f}));

    engine::Time::SetTimeScale(1.f);
    world.Step(0.5f);
    // Half of the 1 second duration squared by InQuad gives 0.25.
    EXPECT_EQ(first.back(), 0.25f);
    const engine::RoutineHandle old = slot;
    CoroutineUtils::CoInterpolate(
        host, slot, [&](float v) { second.push_back(v); }, 10.f, 20.f, 0.5f,
        game::EasingFunction::Ease::Linear);
    // Starting through an occupied slot stops the routine held there and stores the new handle, so
    // the first list must not grow from here on.
    EXPECT_NE(slot, old);
    const size_t firstCount = first.size();
    world.RunFor(1.f, 0.25f);
    EXPECT_EQ(first.size(), firstCount);
    EXPECT_EQ(second, (std::vector<float>{10.f, 15.f, 20.f}));
}

}  // namespace
