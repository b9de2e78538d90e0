/*
 * Runs a single child under a condition that is asked again on every tick, before the child is
 * touched. Update records whether the child has been ticked, and uses that with the child's last
 * status to decide if a failing guard must abort it. End and Reset are forwarded to the child when
 * there is one.
 */
#include "game/Common/BehaviorTree/GuardTask.h"

#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "platform/engine/Errors.h"

namespace game {

GuardTask& GuardTask::AddChild(bt::TaskPtr child) {
    if (!children_.empty()) throw engine::InvalidOperationException(Name() + " can have only one child.");
    // A guard already placed in a tree passes its owner and tree on to a child added late.
    if (child && (ParentTree() || Owner())) bt::AttachSubtree(*child, Owner(), ParentTree());
    children_.push_back(std::move(child));
    return *this;
}

std::string GuardTask::IconPath() const {
    // Appended in place: g++ 12 sees a false out-of-bounds copy in the concatenation.
    std::string path = BehaviorTreeExtensions::ICON_PATH_ROOT;
    path += "ShieldQuestion.png";
    return path;
}

bt::TaskStatus GuardTask::Update() {
    UpdateTicks();
    bt::ITask* child = Child();
    if (!child) throw engine::InvalidOperationException("Decorator " + Name() + " has no child set.");
    if (!Guard) throw engine::InvalidOperationException("Decorator " + Name() + " has no guard set.");
    if (Guard()) {
        const bt::TaskStatus s = child->Update();
        wasChildRunning_ = true;
        lastStatus_ = s;
        return s;
    }
    // The flag is set after any child tick, even a finishing one, so the Continue test limits the
    // abort to a child stopped midway. Clearing the flag makes later failing ticks skip End and
    // Reset.
    if (wasChildRunning_ && child->LastStatus() == bt::TaskStatus::Continue) {
        child->End();
        child->Reset();
        wasChildRunning_ = false;
    }
    lastStatus_ = bt::TaskStatus::Failure;
    return lastStatus_;
}

void GuardTask::End() {
    if (bt::ITask* child = Child()) child->End();
}

void GuardTask::Reset() {
    wasChildRunning_ = false;
    if (bt::ITask* child = Child()) child->Reset();
}

}  // namespace game
