#pragma once
// Plays a story level's timeline by hand: takes the level's timeline player into manual mode,
// builds the stage registry from its graph, advances it each frame, moves or jumps it to the start
// of a phase, and re-raises the level-state signals as its own events.
#include "game/Common/Levels/LevelConfiguration.h"
#include "game/Timeline/LevelStageRegistry.h"
#include "game/Timeline/StagePhaseDef.h"
#include "platform/engine/Event.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"

namespace game {

class LevelPlaybackDirector {
public:
    engine::Event<const StagePhaseDef&> onPhaseStarted;
    engine::Event<const StagePhaseDef&> onPhaseFinished;
    engine::Event<const StagePhaseDef&> onPhaseTypeReveal;

    // A malformed timeline raises here, before anything plays.
    explicit LevelPlaybackDirector(LevelConfiguration& levelConfig);
    LevelPlaybackDirector(const LevelPlaybackDirector&) = delete;
    LevelPlaybackDirector& operator=(const LevelPlaybackDirector&) = delete;

    LevelConfiguration& LevelConfig() const { return *levelConfig_; }
    const game::LevelStageRegistry& LevelStageRegistry() const { return levelStageRegistry_; }
    timeline::PlayableDirector& PlayableDirector() const { return *playableDirector_; }
    timeline::TimelineAsset* Timeline() const { return timeline_.Get(); }
    bool IsPaused() const { return isPaused_; }

    void Play() { isPaused_ = false; }
    // The graph keeps its time.
    void Stop() { isPaused_ = true; }
    // Unless paused, advances the graph by deltaTime; every signal of the frame is raised inside.
    void Update(float deltaTime);
    // Sets the time to the phase's start without evaluating: the current phase finishes on the
    // next Update and the target phase starts on the one after.
    void MoveTo(int stageIndex, StagePhaseType phaseType, StagePhaseInfo::SuccessOptionType successType);
    void MoveTo(const StagePhaseDef& stagePhaseDef);
    // Jumps there at once: the current phase finishes and the target one starts inside the call.
    void JumpTo(int stageIndex, StagePhaseType phaseType);
    void JumpTo(const StagePhaseDef& stagePhaseDef, double extraTime);
    // (time - start) / (end - start), clamped to [0, 1].
    float EvalPhaseCurrentProgress(const StagePhaseDef& stagePhaseDef) const;

    void OnStateStarted(const StagePhaseDef& def);
    void OnStateFinished(const StagePhaseDef& def);
    void OnStateTypeReveal(const StagePhaseDef& def);

private:
    // Every track of the level that needs a binding has one, the level-state track the level's
    // receiver; raises a ContentException naming the level and the track otherwise.
    void ValidateBindings() const;

    engine::Ref<LevelConfiguration> levelConfig_;
    engine::Ref<timeline::PlayableDirector> playableDirector_;
    engine::Ref<timeline::TimelineAsset> timeline_;
    game::LevelStageRegistry levelStageRegistry_;
    bool isPaused_ = true;
    // The receiver's events reach this director only while it lives.
    engine::Subscription startedSubscription_, finishedSubscription_, revealSubscription_;
};

}  // namespace game
