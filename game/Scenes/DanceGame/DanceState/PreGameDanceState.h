#pragma once
// The scene paused behind the tap-to-play screen until the player taps (or the launch skips it).
#include <memory>

#include "game/Common/TimeScaleManager.h"
#include "game/Scenes/DanceGame/DanceState/DanceStateBase.h"
#include "platform/engine/Event.h"

namespace game {

class PreGameDanceState : public DanceStateBase {
public:
    using DanceStateBase::DanceStateBase;
    void OnStateBegin(DanceStateManager& manager) override;
    void OnStateEnd(DanceStateManager& manager) override;

private:
    void StartDanceGame();

    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    engine::Subscription tapSub_;
    bool started_ = false;
};

}  // namespace game
