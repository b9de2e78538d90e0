#pragma once
// A behaviour tree owned by a scene object. Its root holds one child; Tick updates the root once
// and returns the child's status. When that status is not Continue the tree resets: every task
// still registered as running is ended, and the next tick starts the whole tree afresh.
#include <string>
#include <vector>

#include "platform/bt/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace bt {

class BehaviorTree {
public:
    explicit BehaviorTree(engine::GameObject* owner);
    ~BehaviorTree();
    BehaviorTree(const BehaviorTree&) = delete;
    BehaviorTree& operator=(const BehaviorTree&) = delete;

    // The only child of the root (replacing an earlier one); the subtree learns owner and tree.
    void SetRoot(TaskPtr child);
    ITask* Root() const;
    engine::GameObject* Owner() const { return owner_.Get(); }
    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    TaskStatus Tick();
    // Ends every running task and lets the next tick start from the top.
    void Reset();
    long TickCount() const { return tickCount_; }

    // Running-task registry (the tasks call these).
    void AddActiveTask(ITask* task);
    void RemoveActiveTask(ITask* task);
    const std::vector<ITask*>& ActiveTasks() const { return active_; }

private:
    engine::Ref<engine::GameObject> owner_;
    engine::GameObject* ownerRaw_;
    std::string name_ = "Behavior Tree";
    std::shared_ptr<class TaskRoot> root_;
    std::vector<ITask*> active_;
    long tickCount_ = 0;
};

}  // namespace bt
