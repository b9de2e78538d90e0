/*
 * Runs the leaf lifecycle and links tasks to their tree. A leaf's update stamps the tick, runs the
 * hooks that are due and then registers or unregisters the task as running. AttachSubtree supplies
 * the tree both bookkeeping steps use; without one they do nothing.
 */
#include "platform/bt/Task.h"

#include "platform/bt/BehaviorTree.h"

namespace bt {

const char* ToString(TaskStatus s) {
    switch (s) {
        case TaskStatus::Success:
            return "Success";
        case TaskStatus::Failure:
            return "Failure";
        case TaskStatus::Continue:
            return "Continue";
    }
    return "?";
}

void AttachSubtree(ITask& task, engine::GameObject* owner, BehaviorTree* tree) {
    task.SetOwner(owner);
    task.SetParentTree(tree);
    if (auto* parent = dynamic_cast<ITaskParent*>(&task))
        for (auto& c : parent->Children())
            if (c) AttachSubtree(*c, owner, tree);
}

template <typename Base>
void TaskCommon<Base>::UpdateTicks() {
    if (tree_) lastTick_ = tree_->TickCount();
}

template <typename Base>
void TaskCommon<Base>::MarkRunning(bool running) {
    if (!tree_) return;
    if (running)
        tree_->AddActiveTask(this);
    else
        tree_->RemoveActiveTask(this);
}

// The member templates are defined here and not in the header, so each base in use needs an
// explicit instantiation to link.
template class TaskCommon<ITask>;
template class TaskCommon<ITaskParent>;

TaskStatus TaskBase::Update() {
    UpdateTicks();
    if (!initialized_) {
        initialized_ = true;
        OnInit();
    }
    if (!started_) {
        started_ = true;
        OnStart();
    }
    const TaskStatus status = OnUpdate();
    lastStatus_ = status;
    if (status == TaskStatus::Continue) {
        MarkRunning(true);
    } else {
        // Cleared before OnExit, so an End called from that hook does not run it again.
        started_ = false;
        MarkRunning(false);
        OnExit();
    }
    return status;
}

void TaskBase::End() {
    MarkRunning(false);
    if (!started_) return;
    started_ = false;
    OnExit();
}

void TaskBase::Reset() {
    started_ = false;
}

}  // namespace bt
