/*
 * Runs composite actions over small logging steps and compares the complete log, so a change in
 * order, in tick or in the number of calls fails a test. Setting a root begins it at once, and
 * each update then acts on it. The fixture shares one log and one tick counter with its probes,
 * which is how entries from different steps fall into a single timeline. Delays, the restart of a
 * parallel action and the routine step are driven directly, without the system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Common/Actions/ActionSystem.h"
#include "game/Common/Actions/AnyAction.h"
#include "game/Common/Actions/CoroutineAction.h"
#include "game/Common/Actions/DelayAction.h"
#include "game/Common/Actions/ParallelAction.h"
#include "game/Common/Actions/RunnableAction.h"
#include "game/Common/Actions/SequenceAction.h"
#include "platform/engine/Errors.h"
#include "tests/support/World.h"

namespace {

using game::ActionPtr;

// A step done on its n-th act, logging "<name>+" begin, "<name>@t" act in tick t, "<name>-" end.
class Probe : public game::IAction {
public:
    // The probe keeps the two pointers, so it writes to the fixture's log and reads the tick as it
    // stands at each call.
    Probe(std::string name, int doneOnAct, std::string* log, const int* tick)
        : name_(std::move(name)), doneOn_(doneOnAct), log_(log), tick_(tick) {}
    void OnBegin() override { *log_ += name_ + "+" + std::to_string(*tick_) + " "; }
    void OnEnd() override { *log_ += name_ + "-" + std::to_string(*tick_) + " "; }
    bool Act(float) override {
        *log_ += name_ + "@" + std::to_string(*tick_) + " ";
        // Counting before comparing makes doneOnAct 1 finish on the first act; with >= a further
        // act would still report done.
        return ++acts_ >= doneOn_;
    }
    // Only the count is rewound and nothing is logged, so a restart shows up solely through the
    // acts that follow.
    void Restart() override { acts_ = 0; }

private:
    std::string name_;
    int doneOn_;
    int acts_ = 0;
    std::string* log_;
    const int* tick_;
};

class ActionSystemTest : public ::testing::Test {
protected:
    ActionPtr P(const std::string& name, int doneOnAct) {
        return std::make_shared<Probe>(name, doneOnAct, &log, &tick);
    }
    // Sets the root in tick 0, then runs ticks 1..n.
    void Run(ActionPtr root, int ticks, float delta = 0.25f) {
        // The tick is still 0 here, which is why the begin entries of a root read "+0".
        system.SetAction(std::move(root));
        // The loop counts with the member itself so that probes log the running tick.
        for (tick = 1; tick <= ticks; ++tick) system.Update(delta);
    }
    game::ActionSystem system;
    std::string log;
    int tick = 0;
};

TEST_F(ActionSystemTest, ASequenceBeginsTheNextStepInTheTickThePreviousFinishes) {
    Run(game::SequenceAction::Of(P("a", 1), P("b", 1)), 3);
    // Tick 1 acts and ends a, then begins b; b first acts in tick 2. Tick 3 finds no root and adds
    // nothing.
    EXPECT_EQ(log, "a+0 a@1 a-1 b+1 b@2 b-2 ");
    EXPECT_EQ(system.Current(), nullptr) << "a finished root is not begun again";
}

TEST_F(ActionSystemTest, ParallelStepsAdvanceTogetherAndEachEndsWhenItFinishes) {
    Run(game::ParallelAction::Of(P("a", 1), P("b", 3)), 4);
    // a leaves after tick 1 while b goes on to its third act; the fourth update logs nothing more.
    EXPECT_EQ(log, "a+0 b+0 a@1 a-1 b@1 b@2 b@3 b-3 ");
}

TEST_F(ActionSystemTest, AnyStopsAtTheFirstFinishedStepAndEndsTheOthers) {
    Run(std::make_shared<game::AnyAction>(std::vector<ActionPtr>{P("a", 2), P("b", 1), P("c", 1)}), 2);
    // b finishes in tick 1, so c never acts although it would have finished too. The finished step
    // ends first, then the others in list order.
    EXPECT_EQ(log, "a+0 b+0 c+0 a@1 b@1 b-1 a-1 c-1 ");
}

TEST_F(ActionSystemTest, SetActionEndsARunningStepBeforeTheNewOneBegins) {
    system.SetAction(game::SequenceAction::Of(P("a", 99), P("b", 1)));
    system.Update(0.1f);
    system.SetAction(P("c", 1));
    // The updates here bypass Run, so the tick stays 0. b was never begun and therefore gets no
    // end entry.
    EXPECT_EQ(log, "a+0 a@0 a-0 c+0 ");
}

TEST_F(ActionSystemTest, DelaysFinishOnlyPastTheirGoal) {
    struct Case {
        float goal, delta;
        int doneInTick;  // -1: never within 10 ticks
    };
    // Reaching the goal is not enough: four steps of 0.25 make exactly 1.0, so only the fifth, at
    // 1.25, is past it. For the same reason a zero goal needs a delta above zero.
    for (const Case c : {Case{1.f, 0.25f, 5}, Case{0.f, 0.25f, 1}, Case{0.f, 0.f, -1}, Case{0.5f, 0.5f, 2}}) {
        game::DelayAction d(c.goal);
        int done = -1;
        for (int t = 1; t <= 10 && done < 0; ++t)
            if (d.Act(c.delta)) done = t;
        EXPECT_EQ(done, c.doneInTick) << c.goal << " by " << c.delta;
    }
}

TEST_F(ActionSystemTest, ADelayInASequenceCountsFromTheTickItBegins) {
    int ran = -1;
    Run(game::SequenceAction::Of(P("a", 1), std::make_shared<game::DelayAction>(1.f),
                                 std::make_shared<game::RunnableAction>([this, &ran] { ran = tick; })),
        10);
    // Begun in tick 1, done in its fifth act (tick 6); the callback acts one tick later.
    EXPECT_EQ(ran, 7);
}

TEST_F(ActionSystemTest, AnEmptySequenceIsABrokenContract) {
    // The throw comes out of SetAction itself, because it begins the root at once and an empty
    // sequence has no first step to begin.
    EXPECT_THROW(system.SetAction(std::make_shared<game::SequenceAction>(std::vector<ActionPtr>{})),
                 engine::IndexOutOfRangeException);
}

TEST_F(ActionSystemTest, RestartRewindsButFinishedParallelEntriesStayCleared) {
    auto par = game::ParallelAction::Of(P("a", 1), P("b", 2));
    par->OnBegin();
    par->Act(0);
    // The restart takes b's count from 1 back to 0, so b needs two more acts; without it b would
    // end on the next one. a was cleared when it finished and does not come back.
    par->Restart();
    log.clear();
    par->Act(0);
    par->Act(0);
    EXPECT_EQ(log, "b@0 b@0 b-0 ") << "a ran once only";
}

engine::Routine ThreeSteps(int* counter) {
    ++*counter;
    co_await engine::NextFrame{};
    ++*counter;
    // The wait is far longer than the test could run, so the step can finish only if acts ignore
    // it.
    co_await engine::WaitSeconds{100};
    ++*counter;
}

TEST_F(ActionSystemTest, ARoutineStepAdvancesOneStepPerActIgnoringItsWaits) {
    test::World world;  // the routine's waits read the clock
    int counter = 0;
    game::CoroutineAction step([&counter] { return ThreeSteps(&counter); });
    step.OnBegin();
    EXPECT_FALSE(step.Act(0));
    EXPECT_FALSE(step.Act(0));
    // The third act runs from the last wait to the end of the routine and reports done in that
    // same act.
    EXPECT_TRUE(step.Act(0));
    EXPECT_EQ(counter, 3);
    step.Restart();
    EXPECT_TRUE(step.Act(0)) << "dropped routine: nothing left to run until begun again";
}

}  // namespace
