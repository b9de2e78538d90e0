/*
 * Keeps a parent's children, progress and running registration in step, passing End and Reset down
 * to each child.
 */
#include "platform/bt/ParentTask.h"

namespace bt {

ITaskParent& ParentTaskBase::AddChild(TaskPtr child) {
    // A parent not yet attached skips this; attaching it later walks the whole subtree.
    if (child && (ParentTree() || Owner())) AttachSubtree(*child, Owner(), ParentTree());
    children_.push_back(std::move(child));
    return *this;
}

void ParentTaskBase::End() {
    MarkRunning(false);
    for (auto& c : children_)
        if (c) c->End();
    ClearProgress();
}

void ParentTaskBase::Reset() {
    ClearProgress();
    for (auto& c : children_)
        if (c) c->Reset();
}

TaskStatus ParentTaskBase::Finish(TaskStatus status) {
    lastStatus_ = status;
    MarkRunning(status == TaskStatus::Continue);
    if (status != TaskStatus::Continue) ClearProgress();
    return status;
}

}  // namespace bt
