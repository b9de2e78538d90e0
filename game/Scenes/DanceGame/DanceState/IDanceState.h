#pragma once
// One state of the dance scene's state machine.
namespace game {

class DanceStateManager;

class IDanceState {
  public:
    virtual ~IDanceState() = default;
    virtual void OnStateBegin(DanceStateManager& manager) = 0;
    virtual void OnStateEnd(DanceStateManager& manager) = 0;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace game
