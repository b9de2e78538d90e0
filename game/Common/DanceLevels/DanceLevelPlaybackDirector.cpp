/*
 * Drives a timeline by explicit evaluation and translates between phases and timeline time. The
 * constructor starts the director and reads the phase registry from its graph; later seeks,
 * durations and progress are looked up there. Phase signals flow from the receiver through two
 * subscriptions, which update the current phase and then raise this class's own events.
 */
#include "game/Common/DanceLevels/DanceLevelPlaybackDirector.h"

#include <algorithm>

#include "game/Common/DanceLevels/DancePhaseRegistryProducer.h"
#include "game/Utils/SpineTimelineUtils.h"
#include "platform/timeline/PlayableGraph.h"

namespace game {

DanceLevelPlaybackDirector::DanceLevelPlaybackDirector(timeline::PlayableDirector& playableDirector,
                                                       DancePhaseSignalReceiver& signalReceiver)
    : playableDirector_(&playableDirector), signalReceiver_(&signalReceiver) {
    timeline_ = playableDirector.playableAsset();
    // Manual mode is set before Play, so time advances through the Evaluate calls below.
    playableDirector.timeUpdateMode = timeline::DirectorUpdateMode::Manual;
    playableDirector.wrapMode = timeline::DirectorWrapMode::Hold;
    playableDirector.Play();
    phaseRegistry_ = DancePhaseRegistryProducer::ProduceFromPlayableGraph(playableDirector.playableGraph());
    // Both handlers capture this, so the object must stay at one address while they are
    // subscribed.
    beginSub_ = signalReceiver.OnPhaseBegin.Subscribe([this](DancePhaseDef def) {
        currentPhase_ = def;
        OnPhaseStarted.Invoke(def);
    });
    endSub_ = signalReceiver.OnPhaseEnd.Subscribe([this](DancePhaseDef def) {
        // Cleared before the event goes out: listeners find the current phase already empty and
        // learn which one ended from the argument.
        currentPhase_ = DancePhaseDef::empty;
        OnPhaseFinished.Invoke(def);
    });
}

void DanceLevelPlaybackDirector::Update(float deltaTime) {
    if (isPaused_ || !playableDirector_) return;
    playableDirector_->playableGraph().Evaluate(deltaTime);
}

void DanceLevelPlaybackDirector::ForceEvaluate() {
    if (playableDirector_) playableDirector_->playableGraph().Evaluate(0);
}

void DanceLevelPlaybackDirector::MoveTo(DancePhaseDef def) {
    // The lookup comes first, so an unknown phase throws even when the director is gone.
    const auto& phase = phaseRegistry_.FindPhaseOrThrow(def);
    if (playableDirector_) playableDirector_->SetTime(phase.startTime);
}

void DanceLevelPlaybackDirector::JumpTo(DancePhaseDef def, double extraTime) {
    const auto& phase = phaseRegistry_.FindPhaseOrThrow(def);
    if (playableDirector_)
        SpineTimelineUtils::JumpToPlaybackTime(*playableDirector_, phase.startTime + extraTime);
}

float DanceLevelPlaybackDirector::GetPhaseDuration(DancePhaseDef def) const {
    return static_cast<float>(phaseRegistry_.FindPhaseOrThrow(def).Duration());
}

float DanceLevelPlaybackDirector::EvalPhaseCurrentProgress(DancePhaseDef def) const {
    const auto& phase = phaseRegistry_.FindPhaseOrThrow(def);
    const double span = phase.endTime - phase.startTime;
    const double t = playableDirector_ ? playableDirector_->time() : 0;
    // A phase without length would divide by zero, so it counts as 0 before its end time and 1
    // from then on.
    if (span <= 0) return t >= phase.endTime ? 1.f : 0.f;
    // For a phase from 4 to 10 seconds, time 7 gives 3 / 6 = 0.5, while time 12 is clamped to 1.
    return static_cast<float>(std::clamp((t - phase.startTime) / span, 0.0, 1.0));
}

}  // namespace game
