#pragma once
// Base of composites and decorators: an ordered list of children. Running parents register with
// their tree like leaves, so a tree reset ends them (and through them their children).
#include "platform/bt/Task.h"

namespace bt {

class ParentTaskBase : public TaskCommon<ITaskParent> {
public:
    std::vector<TaskPtr>& Children() override { return children_; }
    ITaskParent& AddChild(TaskPtr child) override;
    // Ends every child and forgets the progress.
    void End() override;
    void Reset() override;

protected:
    // Records the status and keeps the running registration in step with it.
    TaskStatus Finish(TaskStatus status);
    virtual void ClearProgress() {}

    std::vector<TaskPtr> children_;
};

}  // namespace bt
