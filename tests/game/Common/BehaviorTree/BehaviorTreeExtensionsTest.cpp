/*
 * Exercises the helpers that build behavior tree nodes, and the guard decorator above all. Trees
 * are ticked by hand, and one tick can run through several children as long as none of them
 * continues. A guard is asked for its condition on every tick and cuts off a running child when
 * the condition fails; a logging child shows when it starts and exits. Waits on real time need the
 * world stepped between ticks, since ticking does not move the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using BT = game::BehaviorTreeExtensions;
using bt::TaskStatus;

// Continue until released; logs its start and exit hooks.
class Hold : public bt::ActionBase {
public:
    explicit Hold(std::string* log) : log_(log) {}
    // Read on each update, so a test can let a running task finish on the next tick.
    bool release = false;

protected:
    void OnStart() override { *log_ += "start "; }
    TaskStatus OnUpdate() override { return release ? TaskStatus::Success : TaskStatus::Continue; }
    void OnExit() override { *log_ += "exit "; }

private:
    std::string* log_;
};

class BehaviorTreeExtensionsTest : public ::testing::Test {
protected:
    // Has to come before the tree, whose owner object is created in this world.
    test::World world;
    bt::BehaviorTree tree{engine::GameObject::Create("Level")};
    std::string log;
};

TEST_F(BehaviorTreeExtensionsTest, BuildersNameTheirTasks) {
    EXPECT_EQ(BT::WaitRealTime(0.5f)->Name(), "wait real time 0.50");
    // The name has two decimals even for whole seconds.
    EXPECT_EQ(BT::WaitRealTime(2)->Name(), "wait real time 2.00");
    EXPECT_EQ(BT::WaitFrames(3)->Name(), "wait frames 3");
    EXPECT_EQ(BT::Sequence()->Name(), "sequence");
    EXPECT_EQ(BT::RepeatUntilSuccess()->Name(), "repeat until success");
    EXPECT_EQ(BT::Name(BT::Selector(), "doors")->Name(), "doors");
    EXPECT_EQ(BT::Guard([] { return true; }, BT::Action({}))->Name(), "guard");
}

TEST_F(BehaviorTreeExtensionsTest, InstantChildrenFinishASequenceInOneTick) {
    int ran = 0;
    tree.SetRoot(BT::Sequence(BT::Action([&] { ++ran; }), BT::Condition([] { return true; })));
    EXPECT_EQ(tree.Tick(), TaskStatus::Success);
    EXPECT_EQ(ran, 1);
}

TEST_F(BehaviorTreeExtensionsTest, WaitsBeforeAndAfterJoinASequenceOrWrapANode) {
    auto seq = BT::Sequence(BT::Action({}));
    // A sequence is extended in place and returned, so the wait becomes its last child and no new
    // node appears.
    EXPECT_EQ(BT::WaitRealTimeAfter(seq, 1), seq);
    EXPECT_EQ(seq->Children().back()->Name(), "wait real time 1.00");
    EXPECT_EQ(BT::WaitRealTimeBefore(seq, 2), seq);
    EXPECT_EQ(seq->Children().front()->Name(), "wait real time 2.00");
    auto wrapped = BT::WaitRealTimeBefore(BT::Action({}), 0.25f);
    // An action cannot take children, so a new sequence holds the wait and then the action.
    ASSERT_NE(std::dynamic_pointer_cast<bt::Sequence>(wrapped), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<bt::Sequence>(wrapped)->Children().front()->Name(),
              "wait real time 0.25");
}

TEST_F(BehaviorTreeExtensionsTest, RealTimeWaitsAdvanceWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    tree.SetRoot(BT::WaitRealTime(0.5f));
    int ticks = 0;
    TaskStatus s = TaskStatus::Continue;
    // The cap on ticks makes a wait that never ends fail the test instead of hanging it.
    while (s == TaskStatus::Continue && ticks < 100) {
        // Stepping first gives each tick a newer real time to compare with.
        world.Step(0.1f);
        s = tree.Tick();
        ++ticks;
    }
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(s, TaskStatus::Success);
    // 0.5 s in steps of 0.1 s is five ticks, with one more allowed for where the wait begins.
    EXPECT_LE(ticks, 6);
}

TEST_F(BehaviorTreeExtensionsTest, AGuardThatStopsHoldingEndsAndResetsItsRunningChild) {
    bool open = true;
    auto hold = std::make_shared<Hold>(&log);
    // The repeat turns the guard's failure into Continue, which keeps the tree running so that the
    // guard can open again.
    tree.SetRoot(BT::RepeatUntilSuccess(BT::Guard([&] { return open; }, hold)));
    EXPECT_EQ(tree.Tick(), TaskStatus::Continue);
    open = false;
    EXPECT_EQ(tree.Tick(), TaskStatus::Continue) << "the guard fails; the repeat keeps trying";
    // The child never succeeded; its exit comes from the guard cutting it off.
    EXPECT_EQ(log, "start exit ");
    tree.Tick();
    EXPECT_EQ(log, "start exit ") << "cut off once only";
    open = true;
    tree.Tick();
    EXPECT_EQ(log, "start exit start ") << "the child starts afresh";
    hold->release = true;
    // The child's success passes through the guard and ends the repeat.
    EXPECT_EQ(tree.Tick(), TaskStatus::Success);
}

TEST_F(BehaviorTreeExtensionsTest, AGuardClosingAfterItsChildFinishedEndsNothing) {
    bool open = true;
    auto hold = std::make_shared<Hold>(&log);
    // Released in advance, the child starts, succeeds and exits within the first tick, so no
    // running child is left when the guard closes.
    hold->release = true;
    auto guard = BT::Guard([&] { return open; }, hold);
    tree.SetRoot(BT::Selector(guard, BT::Condition([] { return false; })));
    EXPECT_EQ(tree.Tick(), TaskStatus::Success);
    open = false;
    EXPECT_EQ(tree.Tick(), TaskStatus::Failure) << "the selector moves on to its next child";
    // A second "exit" here would mean that the guard had ended a child that was not running.
    EXPECT_EQ(log, "start exit ");
}

TEST_F(BehaviorTreeExtensionsTest, GuardConstructionErrors) {
    // A missing child or condition is reported only on update, because a guard can be put together
    // piece by piece; a second child is refused as soon as it is added.
    auto noChild = std::make_shared<game::GuardTask>();
    noChild->SetName("g");
    noChild->Guard = [] { return true; };
    ASSERT_TRUE(
        test::ThrowsWithMessage<std::exception>([&] { noChild->Update(); }, "Decorator g has no child set."));
    auto noGuard = std::make_shared<game::GuardTask>();
    noGuard->SetName("g");
    noGuard->AddChild(BT::Action({}));
    ASSERT_TRUE(
        test::ThrowsWithMessage<std::exception>([&] { noGuard->Update(); }, "Decorator g has no guard set."));
    ASSERT_TRUE(test::ThrowsWithMessage<std::exception>([&] { noGuard->AddChild(BT::Action({})); },
                                                        "g can have only one child."));
}

}  // namespace
