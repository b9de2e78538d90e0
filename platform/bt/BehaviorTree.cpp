/*
 * Runs a task tree one tick at a time under a permanent root and tracks the tasks that are still
 * running. Tasks register themselves as raw pointers, so they must be ended or removed from the
 * list before they are destroyed.
 */
#include "platform/bt/BehaviorTree.h"

#include <algorithm>

#include "platform/bt/Decorators.h"

namespace bt {

BehaviorTree::BehaviorTree(engine::GameObject* owner) : owner_(owner), ownerRaw_(owner) {
    root_ = std::make_shared<TaskRoot>();
    root_->SetName("Root");
    AttachSubtree(*root_, ownerRaw_, this);
}

BehaviorTree::~BehaviorTree() = default;

ITask* BehaviorTree::Root() const {
    return root_.get();
}

void BehaviorTree::SetRoot(TaskPtr child) {
    // The old tree's running tasks are ended before they may go.
    Reset();
    root_->Children().clear();
    if (child) root_->AddChild(std::move(child));
    AttachSubtree(*root_, ownerRaw_, this);
}

TaskStatus BehaviorTree::Tick() {
    ++tickCount_;
    const TaskStatus status = root_->Update();
    if (status != TaskStatus::Continue) Reset();
    return status;
}

void BehaviorTree::Reset() {
    // Ending a task can unregister others: work on a copy, newest first.
    std::vector<ITask*> running;
    // With active_ emptied, a task that unregisters itself from End does not touch the list being
    // walked. The clear after the loop drops tasks registered meanwhile.
    running.swap(active_);
    for (auto it = running.rbegin(); it != running.rend(); ++it) (*it)->End();
    active_.clear();
    root_->Reset();
}

void BehaviorTree::AddActiveTask(ITask* task) {
    // A task listed already keeps its place, so Reset's newest-first order follows the first
    // registration.
    if (std::find(active_.begin(), active_.end(), task) == active_.end()) active_.push_back(task);
}

void BehaviorTree::RemoveActiveTask(ITask* task) {
    auto it = std::find(active_.begin(), active_.end(), task);
    if (it != active_.end()) active_.erase(it);
}

}  // namespace bt
