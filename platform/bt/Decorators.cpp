/*
 * Wraps a single child and changes the status it reports. DecoratorBase::Update does the shared
 * work and fails without a child, so each OnUpdate can rely on having one and only maps the
 * result.
 */
#include "platform/bt/Decorators.h"

namespace bt {

TaskStatus DecoratorBase::Update() {
    UpdateTicks();
    ITask* child = Child();
    if (!child) return Finish(TaskStatus::Failure);
    return Finish(OnUpdate(*child));
}

TaskStatus Inverter::OnUpdate(ITask& child) {
    switch (child.Update()) {
        case TaskStatus::Success:
            return TaskStatus::Failure;
        case TaskStatus::Failure:
            return TaskStatus::Success;
        default:
            return TaskStatus::Continue;
    }
}

TaskStatus ReturnSuccess::OnUpdate(ITask& child) {
    return child.Update() == TaskStatus::Continue ? TaskStatus::Continue : TaskStatus::Success;
}

TaskStatus ReturnFailure::OnUpdate(ITask& child) {
    return child.Update() == TaskStatus::Continue ? TaskStatus::Continue : TaskStatus::Failure;
}

TaskStatus RepeatUntilSuccess::OnUpdate(ITask& child) {
    // A failed child gives Continue, so it is tried again on the next tick rather than in a loop
    // within this one.
    return child.Update() == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Continue;
}

TaskStatus RepeatUntilFailure::OnUpdate(ITask& child) {
    return child.Update() == TaskStatus::Failure ? TaskStatus::Failure : TaskStatus::Continue;
}

TaskStatus RepeatForever::OnUpdate(ITask& child) {
    // The status is dropped, so an enclosing Sequence or Selector stays on this task until
    // something else ends it.
    child.Update();
    return TaskStatus::Continue;
}

TaskStatus DecoratorGeneric::OnUpdate(ITask& child) {
    // When updateLogic is set, the child is updated only if that function does so.
    return updateLogic ? updateLogic(child) : child.Update();
}

}  // namespace bt
