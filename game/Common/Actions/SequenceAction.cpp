/*
 * Walks its steps with one index, which marks the step now running and equals the count once all
 * are done. OnBegin has to come before Act, because the index starts at -1.
 */
#include "game/Common/Actions/SequenceAction.h"

#include "platform/engine/Errors.h"

namespace game {

void SequenceAction::OnBegin() {
    index = 0;
    if (actions.empty()) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    actions[0]->OnBegin();
}

bool SequenceAction::Act(float delta) {
    const int count = static_cast<int>(actions.size());
    if (index >= count) return true;
    IAction& current = *actions[static_cast<size_t>(index)];
    if (!current.Act(delta)) return false;
    current.OnEnd();
    ++index;
    if (index >= count) return true;
    actions[static_cast<size_t>(index)]->OnBegin();
    return false;
}

void SequenceAction::OnEnd() {
    // Ends a step that was cut short; after a normal finish the index is past the last step and
    // nothing is ended twice.
    if (index >= 0 && index < static_cast<int>(actions.size())) actions[static_cast<size_t>(index)]->OnEnd();
}

void SequenceAction::Restart() {
    index = 0;
    for (auto& a : actions) a->Restart();
}

void SequenceAction::MoveToNextAction() {
    ++index;
    if (index < static_cast<int>(actions.size())) actions[static_cast<size_t>(index)]->OnBegin();
}

}  // namespace game
