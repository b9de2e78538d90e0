#pragma once
// Plays a dance level's timeline by hand: the scene advances it by the scaled frame delta, the
// states move it to phases, stop it and listen for phase ends. Starts paused.
#include "game/Common/DanceLevels/DancePhaseRegistry.h"
#include "game/Timeline/DanceLevel/DancePhaseSignalReceiver.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"

namespace game {

class DanceLevelPlaybackDirector {
public:
    // Switches the director to manual updates held at the end, starts it and reads the phase
    // registry; broken content raises here.
    DanceLevelPlaybackDirector(timeline::PlayableDirector& playableDirector,
                               DancePhaseSignalReceiver& signalReceiver);
    DanceLevelPlaybackDirector(const DanceLevelPlaybackDirector&) = delete;
    DanceLevelPlaybackDirector& operator=(const DanceLevelPlaybackDirector&) = delete;

    engine::Event<DancePhaseDef> OnPhaseStarted;
    engine::Event<DancePhaseDef> OnPhaseFinished;

    void Play() { isPaused_ = false; }
    void Stop() { isPaused_ = true; }
    bool IsPaused() const { return isPaused_; }
    // Advances the timeline by deltaTime unless paused.
    void Update(float deltaTime);
    // Evaluates in place, also while paused.
    void ForceEvaluate();
    // Sets the time to the phase's start: no evaluation, no skeleton reset.
    void MoveTo(DancePhaseDef def);
    void MoveTo(DancePhaseType phaseType, int stageIndex) { MoveTo({phaseType, stageIndex}); }
    // Resets the timeline's skeletons to their setup pose and restarts at the phase's start plus
    // extraTime, evaluated.
    void JumpTo(DancePhaseDef def, double extraTime);
    void JumpTo(DancePhaseType phaseType, int stageIndex) { JumpTo({phaseType, stageIndex}, 0); }

    float GetPhaseDuration(DancePhaseDef def) const;
    int GetTotalStageCount() const { return static_cast<int>(phaseRegistry_.stages.size()); }
    DancePhaseDef GetCurrentPhase() const { return currentPhase_; }
    float EvalPhaseCurrentProgress(DancePhaseDef def) const;
    const DancePhaseRegistry& PhaseRegistry() const { return phaseRegistry_; }
    timeline::PlayableDirector* PlayableDirector() const { return playableDirector_.Get(); }
    timeline::TimelineAsset* Timeline() const { return timeline_.Get(); }

private:
    engine::Ref<timeline::PlayableDirector> playableDirector_;
    engine::Ref<DancePhaseSignalReceiver> signalReceiver_;
    engine::Ref<timeline::TimelineAsset> timeline_;
    DancePhaseRegistry phaseRegistry_;
    DancePhaseDef currentPhase_ = DancePhaseDef::empty;
    bool isPaused_ = true;
    engine::Subscription beginSub_;
    engine::Subscription endSub_;
};

}  // namespace game
