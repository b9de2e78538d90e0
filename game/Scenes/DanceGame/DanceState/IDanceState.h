#pragma once
// One state of the dance scene's state machine. States are single-use: every transition builds a
// new one. Timed calls and callbacks hold the state weakly, so they do nothing once it is gone.
#include <memory>

namespace game {

class DanceStateManager;

class IDanceState : public std::enable_shared_from_this<IDanceState> {
public:
    virtual ~IDanceState() = default;
    virtual void OnStateBegin(DanceStateManager& manager) = 0;
    virtual void OnStateEnd(DanceStateManager& manager) = 0;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace game
