/*
 * Applies at most one queued state change per update, then updates the current state. A later
 * request replaces one not yet applied, and a null request ends the current state without a
 * successor.
 */
#include "game/Scenes/DanceGame/DanceState/DanceStateManager.h"

#include <utility>

namespace game {

void DanceStateManager::SetState(std::shared_ptr<IDanceState> state) {
    pendingState_ = std::move(state);
    hasPendingState_ = true;
}

void DanceStateManager::Update(float deltaTime) {
    if (hasPendingState_) {
        // Cleared before the callbacks, so a request made while ending or beginning waits for the
        // next update.
        hasPendingState_ = false;
        std::shared_ptr<IDanceState> next = std::move(pendingState_);
        pendingState_.reset();
        if (next != currentState_) {
            // Kept alive through its own end, which may request another state.
            if (std::shared_ptr<IDanceState> ending = std::move(currentState_)) {
                currentState_.reset();
                ending->OnStateEnd(*this);
            }
            if (next) {
                currentState_ = next;
                next->OnStateBegin(*this);
            }
        }
    }
    if (std::shared_ptr<IDanceState> current = currentState_) current->Update(deltaTime);
}

}  // namespace game
