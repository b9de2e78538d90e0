#pragma once
// One stage's intro: plays the intro phase, offers the intro-end interstitial, runs the
// countdown, then hands over to the stage's duel.
#include "game/Scenes/DanceGame/DanceState/DanceStateBase.h"
#include "game/Timeline/DanceLevel/DancePhaseDef.h"
#include "platform/engine/Event.h"

namespace game {

class StageIntroDanceState : public DanceStateBase {
public:
    static constexpr float COUNTDOWN_SECONDS = 3.0f;

    StageIntroDanceState(DanceGameScene& scene, int stageIndex)
        : DanceStateBase(scene), stageIndex_(stageIndex) {}
    void OnStateBegin(DanceStateManager& manager) override;
    void OnStateEnd(DanceStateManager& manager) override;
    int StageIndex() const { return stageIndex_; }

private:
    void OnPhaseFinished(DancePhaseDef def);
    void StartCountdown();

    int stageIndex_;
    bool isPhasePlaybackCompleted_ = false;
    engine::Subscription phaseSub_;
};

}  // namespace game
