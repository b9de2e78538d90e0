#pragma once
// Passes its one child's status through while its guard holds. When the guard stops holding
// while the child runs, the child is ended and reset, so it starts afresh the next time the
// guard holds; while the guard does not hold, the task fails every tick.
#include <functional>
#include <string>

#include "platform/bt/Task.h"

namespace game {

class GuardTask : public bt::TaskCommon<bt::ITaskParent> {
public:
    std::function<bool()> Guard;

    std::vector<bt::TaskPtr>& Children() override { return children_; }
    bt::ITask* Child() const { return children_.empty() ? nullptr : children_.front().get(); }
    void SetChild(bt::TaskPtr child) { AddChild(std::move(child)); }
    // A second child raises "<name> can have only one child.".
    GuardTask& AddChild(bt::TaskPtr child) override;
    std::string IconPath() const override;

    // A missing child or guard raises "Decorator <name> has no child set." / "... guard set.".
    bt::TaskStatus Update() override;
    void End() override;
    void Reset() override;
    bool WasChildRunning() const { return wasChildRunning_; }

private:
    std::vector<bt::TaskPtr> children_;
    bool wasChildRunning_ = false;
};

}  // namespace game
