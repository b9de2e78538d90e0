#pragma once
// Builders with which puzzle scripts write a whole tree in one expression:
//
//     Sequence(AwaitItemPlacement()->Items(key)->Targets(lock), WaitRealTime(0.5f), FinishLevel())
//
// Children are added in the order given. Time waits run on real time, since the story is paused
// while a puzzle runs.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "game/Common/BehaviorTree/GuardTask.h"
#include "platform/bt/Composites.h"
#include "platform/bt/Decorators.h"
#include "platform/bt/Leaves.h"

namespace game {

class BehaviorTreeExtensions {
public:
    static constexpr const char* ICON_PATH_ROOT = "Assets/Editor/BehaviorTree/Icons/";

    // The engine's real-time (unscaled) frame delta.
    class RealTimeMonitor : public bt::ITimeMonitor {
    public:
        float DeltaTime() override;
    };
    static std::shared_ptr<RealTimeMonitor> REAL_TIME_MONITOR();

    template <typename T, typename... N>
    static std::shared_ptr<T> AddChildren(std::shared_ptr<T> parent, N... nodes) {
        (parent->AddChild(std::move(nodes)), ...);
        return parent;
    }
    template <typename T, typename... N>
    static std::shared_ptr<T> ParentTask(const std::string& name, N... nodes) {
        auto t = std::make_shared<T>();
        t->SetName(name);
        return AddChildren(std::move(t), std::move(nodes)...);
    }
    template <typename T>
    static std::shared_ptr<T> Name(std::shared_ptr<T> node, std::string name) {
        node->SetName(std::move(name));
        return node;
    }

    template <typename... N>
    static auto Sequence(N... n) {
        return ParentTask<bt::Sequence>("sequence", std::move(n)...);
    }
    template <typename... N>
    static auto Selector(N... n) {
        return ParentTask<bt::Selector>("selector", std::move(n)...);
    }
    template <typename... N>
    static auto SelectorRandom(N... n) {
        return ParentTask<bt::SelectorRandom>("selector random", std::move(n)...);
    }
    template <typename... N>
    static auto Parallel(N... n) {
        return ParentTask<bt::Parallel>("parallel", std::move(n)...);
    }
    template <typename... N>
    static auto Inverter(N... n) {
        return ParentTask<bt::Inverter>("inverter", std::move(n)...);
    }
    template <typename... N>
    static auto ReturnSuccess(N... n) {
        return ParentTask<bt::ReturnSuccess>("return success", std::move(n)...);
    }
    template <typename... N>
    static auto ReturnFailure(N... n) {
        return ParentTask<bt::ReturnFailure>("return failure", std::move(n)...);
    }
    template <typename... N>
    static auto RepeatUntilSuccess(N... n) {
        return ParentTask<bt::RepeatUntilSuccess>("repeat until success", std::move(n)...);
    }
    template <typename... N>
    static auto RepeatUntilFailure(N... n) {
        return ParentTask<bt::RepeatUntilFailure>("repeat until failure", std::move(n)...);
    }
    template <typename... N>
    static auto RepeatForever(N... n) {
        return ParentTask<bt::RepeatForever>("repeat forever", std::move(n)...);
    }
    template <typename... N>
    static auto Decorator(std::function<bt::TaskStatus(bt::ITask&)> logic, N... n) {
        auto d = ParentTask<bt::DecoratorGeneric>("decorator", std::move(n)...);
        d->updateLogic = std::move(logic);
        return d;
    }

    static std::shared_ptr<bt::ConditionGeneric> Condition(std::function<bool()> predicate);
    static std::shared_ptr<bt::RandomChance> RandomChance(float chance, float outOf, uint32_t seed);
    static std::shared_ptr<bt::WaitFrames> WaitFrames(int frames);
    // Named "wait real time 0.50": the seconds to two decimals.
    static std::shared_ptr<bt::WaitTime> WaitRealTime(float time);
    // Runs the action and succeeds in the same tick.
    static std::shared_ptr<bt::ActionGeneric> Action(std::function<void()> action);
    static std::shared_ptr<GuardTask> Guard(std::function<bool()> guard, bt::TaskPtr node);
    // A sequence gets the wait as its last (first) child; any other node is wrapped in one.
    static bt::TaskPtr WaitRealTimeAfter(bt::TaskPtr node, float time);
    static bt::TaskPtr WaitRealTimeBefore(bt::TaskPtr node, float time);
};

}  // namespace game
