/*
 * Builds ready-made behaviour tree nodes to be nested as children of one another, and puts
 * real-time waits before or after an existing node. Each builder allocates a fresh node and hands
 * it back by shared pointer. All the real-time waits made here take their frame delta from one
 * shared monitor, which reads unscaled time, so they keep counting when the time scale is zero.
 */
#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"

#include "platform/engine/Time.h"

namespace game {

float BehaviorTreeExtensions::RealTimeMonitor::DeltaTime() {
    return engine::Time::unscaledDeltaTime();
}

std::shared_ptr<BehaviorTreeExtensions::RealTimeMonitor> BehaviorTreeExtensions::REAL_TIME_MONITOR() {
    // Created on the first call and then shared. The monitor holds no state, so any number of
    // waits can use it at once.
    static const auto monitor = std::make_shared<RealTimeMonitor>();
    return monitor;
}

std::shared_ptr<bt::ConditionGeneric> BehaviorTreeExtensions::Condition(std::function<bool()> predicate) {
    auto c = std::make_shared<bt::ConditionGeneric>();
    c->SetName("condition");
    c->updateLogic = std::move(predicate);
    return c;
}

std::shared_ptr<bt::RandomChance> BehaviorTreeExtensions::RandomChance(float chance, float outOf,
                                                                       uint32_t seed) {
    auto c = std::make_shared<bt::RandomChance>(chance, outOf, seed);
    c->SetName("random chance");
    return c;
}

std::shared_ptr<bt::WaitFrames> BehaviorTreeExtensions::WaitFrames(int frames) {
    auto w = std::make_shared<bt::WaitFrames>(frames);
    w->SetName(fmt::format("wait frames {}", frames));
    return w;
}

std::shared_ptr<bt::WaitTime> BehaviorTreeExtensions::WaitRealTime(float time) {
    auto w = std::make_shared<bt::WaitTime>(REAL_TIME_MONITOR(), time);
    w->SetName(fmt::format("wait real time {:.2f}", time));
    return w;
}

std::shared_ptr<bt::ActionGeneric> BehaviorTreeExtensions::Action(std::function<void()> action) {
    auto a = std::make_shared<bt::ActionGeneric>();
    a->updateLogic = [action = std::move(action)] {
        // An empty function is allowed and does nothing; calling it unchecked would throw
        // std::bad_function_call. The node succeeds either way.
        if (action) action();
        return bt::TaskStatus::Success;
    };
    return a;
}

std::shared_ptr<GuardTask> BehaviorTreeExtensions::Guard(std::function<bool()> guard, bt::TaskPtr node) {
    auto g = std::make_shared<GuardTask>();
    g->SetName("guard");
    g->Guard = std::move(guard);
    g->AddChild(std::move(node));
    return g;
}

bt::TaskPtr BehaviorTreeExtensions::WaitRealTimeAfter(bt::TaskPtr node, float time) {
    // A sequence is extended in place, so the caller's own node changes and the same pointer comes
    // back.
    if (auto seq = std::dynamic_pointer_cast<bt::Sequence>(node)) {
        seq->AddChild(WaitRealTime(time));
        return seq;
    }
    return Sequence(std::move(node), WaitRealTime(time));
}

bt::TaskPtr BehaviorTreeExtensions::WaitRealTimeBefore(bt::TaskPtr node, float time) {
    if (auto seq = std::dynamic_pointer_cast<bt::Sequence>(node)) {
        bt::TaskPtr wait = WaitRealTime(time);
        // Inserting straight into the child list bypasses AddChild, so a sequence that already has
        // a tree or owner must pass them to the wait here.
        if (seq->ParentTree() || seq->Owner()) bt::AttachSubtree(*wait, seq->Owner(), seq->ParentTree());
        seq->Children().insert(seq->Children().begin(), std::move(wait));
        return seq;
    }
    return Sequence(WaitRealTime(time), std::move(node));
}

}  // namespace game
