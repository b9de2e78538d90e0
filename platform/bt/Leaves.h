#pragma once
// The library's leaf tasks.
//   ActionGeneric: OnUpdate returns what its function returns (Success without one); optional
//                  start and exit functions.
//   ConditionGeneric: the predicate's true gives Success, false Failure.
//   RandomChance: Success with probability chance / outOf, from its own seeded generator.
//   WaitFrames: Continue for `frames` updates after it starts, Success on the next.
//   WaitTime: elapsed time 0 when it starts; each update adds the time source's delta and gives
//             Success once the elapsed time is at or above the duration.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "platform/bt/Task.h"

namespace bt {

// Where a time wait gets its per-tick delta.
class ITimeMonitor {
public:
    virtual ~ITimeMonitor() = default;
    virtual float DeltaTime() = 0;
};

// The engine's game-time frame delta.
class GameTimeMonitor : public ITimeMonitor {
public:
    float DeltaTime() override;
};

class ActionGeneric : public ActionBase {
public:
    std::function<TaskStatus()> updateLogic;
    std::function<void()> startLogic;
    std::function<void()> exitLogic;

protected:
    void OnStart() override {
        if (startLogic) startLogic();
    }
    TaskStatus OnUpdate() override { return updateLogic ? updateLogic() : TaskStatus::Success; }
    void OnExit() override {
        if (exitLogic) exitLogic();
    }
};

class ConditionGeneric : public ConditionBase {
public:
    std::function<bool()> updateLogic;

protected:
    TaskStatus OnUpdate() override {
        return updateLogic && updateLogic() ? TaskStatus::Success : TaskStatus::Failure;
    }
};

class RandomChance : public ConditionBase {
public:
    RandomChance(float chance, float outOf, uint32_t seed) : chance_(chance), outOf_(outOf), rng_(seed) {}

protected:
    TaskStatus OnUpdate() override;

private:
    float chance_, outOf_;
    std::mt19937 rng_;
};

class WaitFrames : public ActionBase {
public:
    explicit WaitFrames(int frames) : frames_(frames) {}

protected:
    void OnStart() override { ticks_ = 0; }
    TaskStatus OnUpdate() override {
        return ticks_++ >= frames_ ? TaskStatus::Success : TaskStatus::Continue;
    }

private:
    int frames_;
    int ticks_ = 0;
};

class WaitTime : public ActionBase {
public:
    WaitTime(std::shared_ptr<ITimeMonitor> timeMonitor, float duration)
        : monitor_(std::move(timeMonitor)), duration_(duration) {}
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }

protected:
    void OnStart() override { elapsed_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::shared_ptr<ITimeMonitor> monitor_;
    float duration_;
    float elapsed_ = 0;
};

}  // namespace bt
