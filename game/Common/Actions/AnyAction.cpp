/*
 * Races its steps; the winner is moved out of the list, so the inherited OnEnd ends only the
 * others.
 */
#include "game/Common/Actions/AnyAction.h"

namespace game {

bool AnyAction::Act(float delta) {
    if (complete) return true;
    for (auto& a : actions) {
        if (!a || !a->Act(delta)) continue;
        ActionPtr done = std::move(a);
        done->OnEnd();
        complete = true;
        return true;
    }
    return false;
}

}  // namespace game
