#pragma once
// Runs one current step, advanced by a time delta each frame. A finished step is ended and
// dropped; nothing begins it again.
#include "game/Common/Actions/IAction.h"

namespace game {

class ActionSystem {
public:
    // Ends the current step, then begins the new one (none only ends the current one).
    void SetAction(ActionPtr action);
    void Update(float delta);
    IAction* Current() const { return action_.get(); }

private:
    ActionPtr action_;
};

}  // namespace game
