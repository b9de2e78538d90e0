#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/BehaviorTree.h"
#include "platform/bt/Composites.h"
#include "platform/bt/Decorators.h"
#include "platform/bt/Leaves.h"
#include "tests/support/World.h"

namespace {

using bt::TaskStatus;

// A leaf that returns a scripted status per update (the last one repeats) and writes its hooks
// into a shared log: "a+" start, "a=S" update result, "a-" exit, "a!" init.
class Scripted : public bt::ActionBase {
public:
    Scripted(std::string name, std::string script, std::string* log) : script_(std::move(script)), log_(log) {
        SetName(std::move(name));
    }

protected:
    void OnInit() override { *log_ += Name() + "! "; }
    void OnStart() override { *log_ += Name() + "+ "; }
    TaskStatus OnUpdate() override {
        const char c = script_[std::min(step_++, script_.size() - 1)];
        *log_ += Name() + "=" + c + " ";
        return c == 'S' ? TaskStatus::Success : c == 'F' ? TaskStatus::Failure : TaskStatus::Continue;
    }
    void OnExit() override { *log_ += Name() + "- "; }

private:
    std::string script_;
    size_t step_ = 0;
    std::string* log_;
};

char Letter(TaskStatus s) {
    return s == TaskStatus::Success ? 'S' : s == TaskStatus::Failure ? 'F' : 'C';
}

struct Case {
    const char* name;
    std::function<bt::TaskPtr()> make;  // the composite or decorator, empty
    std::vector<std::string> childScripts;
    std::string statuses;  // one letter per tick
    std::string log;       // the hooks over all ticks
};

class BehaviorTreeTest : public ::testing::TestWithParam<Case> {
protected:
    test::World world;
    std::string log;
};

TEST_P(BehaviorTreeTest, ChildResultsOverTicks) {
    const Case& c = GetParam();
    auto* owner = engine::GameObject::Create("Owner");
    bt::BehaviorTree tree(owner);
    bt::TaskPtr node = c.make();
    auto* parent = dynamic_cast<bt::ITaskParent*>(node.get());
    for (size_t i = 0; i < c.childScripts.size(); ++i)
        parent->AddChild(
            std::make_shared<Scripted>(std::string(1, static_cast<char>('a' + i)), c.childScripts[i], &log));
    tree.SetRoot(node);
    std::string statuses;
    for (size_t t = 0; t < c.statuses.size(); ++t) statuses += Letter(tree.Tick());
    EXPECT_EQ(statuses, c.statuses);
    EXPECT_EQ(log, c.log);
}

template <typename T>
std::function<bt::TaskPtr()> Make() {
    return [] { return std::make_shared<T>(); };
}

INSTANTIATE_TEST_SUITE_P(
    Semantics, BehaviorTreeTest,
    ::testing::Values(
        // Two at-once successes finish in one tick, and the next tick starts over from the first.
        Case{"SequenceAllSucceed",
             Make<bt::Sequence>(),
             {"S", "S"},
             "SS",
             "a! a+ a=S a- b! b+ b=S b- a+ a=S a- b+ b=S b- "},
        // Continue resumes at that child without running earlier ones again.
        Case{"SequenceResumes", Make<bt::Sequence>(), {"S", "CS"}, "CS", "a! a+ a=S a- b! b+ b=C b=S b- "},
        // A failure ends the tick, later children untouched; then the sequence restarts.
        Case{
            "SequenceFails", Make<bt::Sequence>(), {"SF", "S"}, "SF", "a! a+ a=S a- b! b+ b=S b- a+ a=F a- "},
        Case{"SelectorFirstSuccessDecides",
             Make<bt::Selector>(),
             {"F", "CS", "S"},
             "CS",
             "a! a+ a=F a- b! b+ b=C b=S b- "},
        Case{"SelectorAllFail", Make<bt::Selector>(), {"F", "F"}, "F", "a! a+ a=F a- b! b+ b=F b- "},
        // Succeeded children are not updated again; all done ends all of them (no second exit).
        Case{"ParallelAllSucceed",
             Make<bt::Parallel>(),
             {"S", "CCS"},
             "CCS",
             "a! a+ a=S a- b! b+ b=C b=C b=S b- "},
        // A failure ends the running siblings: their exit hooks run.
        Case{"ParallelFailureEndsRunning",
             Make<bt::Parallel>(),
             {"C", "CF", "C"},
             "CF",
             "a! a+ a=C b! b+ b=C c! c+ c=C a=C b=F b- c=C a- c- "},
        Case{"InverterSwaps", Make<bt::Inverter>(), {"CSF"}, "CFS", "a! a+ a=C a=S a- a+ a=F a- "},
        // A failed child starts again next tick.
        Case{"RepeatUntilSuccess",
             Make<bt::RepeatUntilSuccess>(),
             {"FFS"},
             "CCS",
             "a! a+ a=F a- a+ a=F a- a+ a=S a- "},
        Case{"RepeatUntilFailure",
             Make<bt::RepeatUntilFailure>(),
             {"SCF"},
             "CCF",
             "a! a+ a=S a- a+ a=C a=F a- "},
        Case{"DecoratorWithoutChildFails", Make<bt::Inverter>(), {}, "F", ""}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(BehaviorTree, ResetEndsRunningTasksAndRestartsFromTheTop) {
    test::World world;
    std::string log;
    bt::BehaviorTree tree(engine::GameObject::Create("Owner"));
    auto sel = std::make_shared<bt::Selector>();
    auto seq = std::make_shared<bt::Sequence>();
    seq->AddChild(std::make_shared<Scripted>("a", "C", &log));
    sel->AddChild(seq);
    tree.SetRoot(sel);
    EXPECT_EQ(tree.Tick(), TaskStatus::Continue);
    EXPECT_FALSE(tree.ActiveTasks().empty());
    tree.Reset();
    EXPECT_TRUE(tree.ActiveTasks().empty());
    EXPECT_EQ(log, "a! a+ a=C a- ");
    log.clear();
    tree.Tick();
    EXPECT_EQ(log, "a+ a=C ");
}

TEST(BehaviorTree, ANewRootEndsWhatTheOldOneHadRunning) {
    test::World world;
    std::string log;
    bt::BehaviorTree tree(engine::GameObject::Create("Owner"));
    tree.SetRoot(std::make_shared<Scripted>("a", "C", &log));
    tree.Tick();
    tree.SetRoot(std::make_shared<Scripted>("b", "S", &log));
    EXPECT_TRUE(tree.ActiveTasks().empty());
    EXPECT_EQ(tree.Tick(), TaskStatus::Success);
    EXPECT_EQ(log, "a! a+ a=C a- b! b+ b=S b- ");
}

class FixedDelta : public bt::ITimeMonitor {
public:
    explicit FixedDelta(float d) : d_(d) {}
    float DeltaTime() override { return d_; }

private:
    float d_;
};

TEST(BehaviorTree, TimeWaitSucceedsOnceTheDeltasReachItsDuration) {
    test::World world;
    bt::BehaviorTree tree(engine::GameObject::Create("Owner"));
    tree.SetRoot(std::make_shared<bt::WaitTime>(std::make_shared<FixedDelta>(0.25f), 1.f));
    std::string statuses;
    for (int i = 0; i < 5; ++i) statuses += Letter(tree.Tick());
    // At exactly 1 s it succeeds; then the tree restarts the wait from 0.
    EXPECT_EQ(statuses, "CCCSC");
}

TEST(BehaviorTree, WaitFramesContinuesForItsCountThenSucceeds) {
    test::World world;
    bt::BehaviorTree tree(engine::GameObject::Create("Owner"));
    tree.SetRoot(std::make_shared<bt::WaitFrames>(2));
    std::string statuses;
    for (int i = 0; i < 4; ++i) statuses += Letter(tree.Tick());
    EXPECT_EQ(statuses, "CCSC");
}

}  // namespace
