#pragma once
// Waits: done once the summed deltas are strictly greater than the goal. Beginning does not
// reset the time; Restart does.
#include "game/Common/Actions/IAction.h"

namespace game {

class DelayAction : public IAction {
public:
    explicit DelayAction(float duration) : timeGoal(duration) {}
    void OnBegin() override {}
    void OnEnd() override {}
    bool Act(float delta) override {
        currentTime += delta;
        return currentTime > timeGoal;
    }
    void Restart() override { currentTime = 0; }

    float timeGoal;
    float currentTime = 0;
};

}  // namespace game
