#pragma once
// Decorators update their one (first) child each tick; without a child they fail.
//   Inverter: Success and Failure swapped, Continue kept.
//   ReturnSuccess / ReturnFailure: a finished child gives Success / Failure; Continue kept.
//   RepeatUntilSuccess: the child's Success gives Success, anything else Continue.
//   RepeatUntilFailure: the child's Failure gives Failure, anything else Continue.
//   RepeatForever: always Continue.
//   DecoratorGeneric: the status is logic(child).
#include <functional>

#include "platform/bt/ParentTask.h"

namespace bt {

class DecoratorBase : public ParentTaskBase {
public:
    ITask* Child() const { return children_.empty() ? nullptr : children_.front().get(); }
    TaskStatus Update() override;

protected:
    virtual TaskStatus OnUpdate(ITask& child) = 0;
};

class Inverter : public DecoratorBase {
protected:
    TaskStatus OnUpdate(ITask& child) override;
};
class ReturnSuccess : public DecoratorBase {
protected:
    TaskStatus OnUpdate(ITask& child) override;
};
class ReturnFailure : public DecoratorBase {
protected:
    TaskStatus OnUpdate(ITask& child) override;
};
class RepeatUntilSuccess : public DecoratorBase {
protected:
    TaskStatus OnUpdate(ITask& child) override;
};
class RepeatUntilFailure : public DecoratorBase {
protected:
    TaskStatus OnUpdate(ITask& child) override;
};
class RepeatForever : public DecoratorBase {
protected:
    TaskStatus OnUpdate(ITask& child) override;
};
class DecoratorGeneric : public DecoratorBase {
public:
    std::function<TaskStatus(ITask&)> updateLogic;

protected:
    TaskStatus OnUpdate(ITask& child) override;
};

// The tree's root: passes its one child's status through.
class TaskRoot : public DecoratorBase {
protected:
    TaskStatus OnUpdate(ITask& child) override { return child.Update(); }
};

}  // namespace bt
