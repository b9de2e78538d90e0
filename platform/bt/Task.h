#pragma once
// The task interfaces of the behaviour-tree library and the common base of its tasks.
//
// Leaf lifecycle: the first update ever runs OnInit; the first update after the task was made or
// last finished runs OnStart; every update runs OnUpdate; an update that returns anything but
// Continue runs OnExit, and the next update starts the task again. While a task returns Continue
// it is registered with its tree as running. End() runs OnExit when the task was started; Reset()
// only makes the next update start it again.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace bt {

enum class TaskStatus { Success = 0, Failure = 1, Continue = 2 };
const char* ToString(TaskStatus s);

class BehaviorTree;

class ITask {
public:
    virtual ~ITask() = default;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual engine::GameObject* Owner() const = 0;
    virtual void SetOwner(engine::GameObject* owner) = 0;
    virtual BehaviorTree* ParentTree() const = 0;
    virtual void SetParentTree(BehaviorTree* tree) = 0;
    virtual TaskStatus LastStatus() const = 0;
    // Shown by a tree viewer; no effect at run time.
    virtual std::string IconPath() const { return {}; }

    virtual TaskStatus Update() = 0;
    // Abandons the task: exit hooks of what was running run.
    virtual void End() = 0;
    // The next update starts the task afresh.
    virtual void Reset() = 0;
};

using TaskPtr = std::shared_ptr<ITask>;

class ITaskParent : public ITask {
public:
    virtual std::vector<TaskPtr>& Children() = 0;
    virtual ITaskParent& AddChild(TaskPtr child) = 0;
};

// Owner and tree handed down a subtree, so tasks built before their tree learn it when attached.
void AttachSubtree(ITask& task, engine::GameObject* owner, BehaviorTree* tree);

// Name, enabled flag, owner, tree and last status, with the per-update bookkeeping.
template <typename Base>
class TaskCommon : public Base {
public:
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    engine::GameObject* Owner() const override { return owner_; }
    void SetOwner(engine::GameObject* owner) override { owner_ = owner; }
    BehaviorTree* ParentTree() const override { return tree_; }
    void SetParentTree(BehaviorTree* tree) override { tree_ = tree; }
    TaskStatus LastStatus() const override { return lastStatus_; }
    // The tick of the tree in which the task was last updated (-1: never).
    long LastTick() const { return lastTick_; }

protected:
    // Common bookkeeping at the top of every update.
    void UpdateTicks();
    // Running tasks are registered with their tree, so a tree reset can end them.
    void MarkRunning(bool running);

    TaskStatus lastStatus_ = TaskStatus::Success;

private:
    std::string name_;
    bool enabled_ = true;
    engine::GameObject* owner_ = nullptr;
    BehaviorTree* tree_ = nullptr;
    long lastTick_ = -1;
};

// A leaf task with the hooks above. Derived tasks override the On* hooks.
class TaskBase : public TaskCommon<ITask> {
public:
    TaskStatus Update() override;
    void End() override;
    void Reset() override;
    bool IsStarted() const { return started_; }

protected:
    virtual void OnInit() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnExit() {}

private:
    bool initialized_ = false;
    bool started_ = false;
};

// Leaf tasks that act (as opposed to conditions); the library's own actions derive from it.
class ActionBase : public TaskBase {};

// Leaf tasks that test; success or failure in the same tick.
class ConditionBase : public TaskBase {};

}  // namespace bt
