#pragma once
// The level-completed sequence; when it completes the scene moves on to the next level.
#include "game/Scenes/DanceGame/DanceState/DanceStateBase.h"

namespace game {

class LevelCompletedDanceState : public DanceStateBase {
public:
    using DanceStateBase::DanceStateBase;
    void OnStateBegin(DanceStateManager& manager) override;
    void OnStateEnd(DanceStateManager& manager) override;
};

}  // namespace game
