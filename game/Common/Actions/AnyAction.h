#pragma once
// Steps side by side until the first one finishes; the others are ended with it. Begins, ends
// and restarts as a parallel step does.
#include <vector>

#include "game/Common/Actions/ParallelAction.h"

namespace game {

class AnyAction : public ParallelAction {
public:
    using ParallelAction::ParallelAction;
    // At the first step that is done the later ones are not acted in that tick.
    bool Act(float delta) override;
};

}  // namespace game
