#pragma once
// Checks that the director's phases start and finish in a legal order and turns them into the
// story scene's stage events. It checks phase types only, never stage indices.
#include <optional>

#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"
#include "game/Timeline/StagePhaseDef.h"
#include "platform/engine/Event.h"

namespace game {

class LevelPhaseController {
public:
    struct StateData {
        StagePhaseType state = StagePhaseType::StageIntro;
        bool ignoreStateFinish = false;
    };

    engine::Event<const StagePhaseDef&> OnStageIntroFinished;
    engine::Event<const StagePhaseDef&> OnStageIntroStarted;
    engine::Event<const StagePhaseDef&> OnStageResolutionPhaseFinished;
    engine::Event<const StagePhaseDef&> OnStageSucceeded;
    engine::Event<const StagePhaseDef&> OnStageFailed;
    engine::Event<const StagePhaseDef&> OnRevealStageType;

    explicit LevelPhaseController(LevelPlaybackDirector& playbackDirector);
    LevelPhaseController(const LevelPhaseController&) = delete;
    LevelPhaseController& operator=(const LevelPhaseController&) = delete;

    // The current phase's finish raises no event (a jump or a move interrupts it).
    void IgnoreCurrentStateFinishIfExist();

    void StartPhase(const StagePhaseDef& def);
    void FinishPhase(const StagePhaseDef& def);
    void RevealPhaseType(const StagePhaseDef& def);

    bool IsLevelStarted() const { return isLevelStarted_; }
    const std::optional<StateData>& CurrentState() const { return currentState_; }

private:
    void CheckCurrent(const StagePhaseDef& def) const;

    bool isLevelStarted_ = false;
    std::optional<StateData> currentState_;
    engine::Subscription startedSubscription_, finishedSubscription_, revealSubscription_;
};

}  // namespace game
