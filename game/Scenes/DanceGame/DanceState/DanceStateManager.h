#pragma once
// Holds the dance scene's current state and applies a requested change only at its next update,
// so that a state may ask for its successor from inside its own callbacks (phase signals raised
// during the timeline's evaluation, tweens, timed calls, ad answers).
#include <memory>

#include "game/Scenes/DanceGame/DanceState/IDanceState.h"

namespace game {

class DanceStateManager {
public:
    // A later request before the next update replaces an earlier one.
    void SetState(std::shared_ptr<IDanceState> state);
    // Requests no state: the current one ends at the next update.
    void ResetState() { SetState(nullptr); }
    // Applies a pending change, then updates the current state.
    void Update(float deltaTime);

    IDanceState* GetCurrentState() const { return currentState_.get(); }
    bool HasPendingState() const { return hasPendingState_; }

private:
    std::shared_ptr<IDanceState> currentState_;
    std::shared_ptr<IDanceState> pendingState_;
    bool hasPendingState_ = false;
};

}  // namespace game
