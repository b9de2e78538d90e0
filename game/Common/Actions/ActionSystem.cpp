#include "game/Common/Actions/ActionSystem.h"

namespace game {

void ActionSystem::SetAction(ActionPtr action) {
    if (ActionPtr old = std::move(action_)) old->OnEnd();
    action_ = std::move(action);
    if (action_) action_->OnBegin();
}

void ActionSystem::Update(float delta) {
    if (!action_) return;
    // Held while acting: a callback step may replace the current step.
    ActionPtr current = action_;
    if (current->Act(delta) && action_ == current) {
        action_.reset();
        current->OnEnd();
    }
}

}  // namespace game
