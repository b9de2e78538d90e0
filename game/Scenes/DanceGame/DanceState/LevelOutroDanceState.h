#pragma once
// The level's winning outro; its end opens the level-completed sequence.
#include "game/Scenes/DanceGame/DanceState/DanceStateBase.h"
#include "game/Timeline/DanceLevel/DancePhaseDef.h"
#include "platform/engine/Event.h"

namespace game {

class LevelOutroDanceState : public DanceStateBase {
public:
    using DanceStateBase::DanceStateBase;
    void OnStateBegin(DanceStateManager& manager) override;
    void OnStateEnd(DanceStateManager& manager) override;

private:
    bool isPhasePlaybackCompleted_ = false;
    engine::Subscription phaseSub_;
};

}  // namespace game
