/*
 * Acts each unfinished step once per tick and is done when none of them reports otherwise; an
 * empty list is done at once.
 */
#include "game/Common/Actions/ParallelAction.h"

namespace game {

void ParallelAction::OnBegin() {
    for (auto& a : actions)
        if (a) a->OnBegin();
}

bool ParallelAction::Act(float delta) {
    if (complete) return true;
    complete = true;
    for (auto& a : actions) {
        if (!a) continue;
        if (a->Act(delta)) {
            // Moving the pointer out empties the entry, so OnEnd cannot end this step twice.
            ActionPtr done = std::move(a);
            done->OnEnd();
        } else {
            complete = false;
        }
    }
    return complete;
}

void ParallelAction::OnEnd() {
    for (auto& a : actions)
        if (a) a->OnEnd();
}

void ParallelAction::Restart() {
    complete = false;
    for (auto& a : actions)
        if (a) a->Restart();
}

}  // namespace game
