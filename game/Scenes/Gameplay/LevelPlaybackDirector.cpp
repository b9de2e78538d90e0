/*
 * Puts the level's timeline player under manual control and relays the level-state signals to its
 * own subscribers. The constructor does the setup in a fixed order: manual mode, play, registry,
 * binding check, subscriptions. After that Update evaluates the graph, and signals raised by the
 * receiver pass through the OnState methods to the onPhase events. Moves, jumps and progress
 * queries look their phase up in the stage registry first. Playback begins paused, so Update does
 * nothing until Play() is called.
 */
#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"

#include <fmt/format.h>

#include "game/Timeline/CameraFollowTrack.h"
#include "game/Timeline/LevelStageRegistryProducer.h"
#include "game/Timeline/LevelStateTrack.h"
#include "game/Timeline/SimpleAudioTrack.h"
#include "game/Timeline/SkeletonSkinTrack.h"
#include "game/Utils/SpineTimelineUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/SkeletonAnimationTrack.h"
#include "platform/timeline/TimelineClip.h"
#include "platform/timeline/TimelineTypes.h"

namespace game {

LevelPlaybackDirector::LevelPlaybackDirector(LevelConfiguration& levelConfig)
    : levelConfig_(&levelConfig), playableDirector_(levelConfig.PlayableDirector()) {
    if (!playableDirector_)
        throw engine::ContentException("Level \"" + levelConfig.EvalLevelUniqueId() +
                                       "\" has no timeline player");
    timeline_ = playableDirector_->playableAsset();
    // Manual mode is set before Play, which leaves Update to advance the time. The registry is
    // read from the graph only after Play.
    playableDirector_->timeUpdateMode = timeline::DirectorUpdateMode::Manual;
    playableDirector_->Play();
    levelStageRegistry_ =
        LevelStageRegistryProducer::ProduceFromPlayableGraph(playableDirector_->playableGraph());
    ValidateBindings();
    game::LevelStateSignalReceiver* receiver = levelConfig.LevelStateSignalReceiver();
    startedSubscription_ =
        receiver->OnStateStarted.Subscribe([this](const StagePhaseDef& d) { OnStateStarted(d); });
    finishedSubscription_ =
        receiver->OnStateFinished.Subscribe([this](const StagePhaseDef& d) { OnStateFinished(d); });
    revealSubscription_ =
        receiver->OnStateTypeReveal.Subscribe([this](const StagePhaseDef& d) { OnStateTypeReveal(d); });
}

// Stops at the first bad track by throwing, so one run reports one problem. Track kinds not tested
// here pass without a check.
void LevelPlaybackDirector::ValidateBindings() const {
    const std::string level = levelConfig_->EvalLevelUniqueId();
    const std::string timelineName = timeline_ ? timeline_->name() : std::string();
    // The message names the track's first clip, or an empty name when the track has none, to help
    // find the track in the timeline.
    auto fail = [&](const timeline::TrackAsset& track, const std::string& what) {
        const std::string clip =
            track.GetClips().empty() ? std::string() : track.GetClips().front()->displayName;
        throw engine::ContentException(
            fmt::format("Level \"{}\", timeline \"{}\": track \"{}\" (clip \"{}\") {}", level, timelineName,
                        track.name(), clip, what));
    };
    for (timeline::TrackAsset* track : playableDirector_->GetOutputTracks()) {
        // Muted and empty tracks are skipped, so they may stay unbound.
        if (track->IsMutedInHierarchy() || track->GetClips().empty()) continue;
        engine::Object* bound = playableDirector_->GetGenericBinding(track);
        if (dynamic_cast<LevelStateTrack*>(track)) {
            engine::GameObject* go = timeline::GameObjectOf(bound);
            // Having some receiver is not enough: it must be the same component the level
            // configuration returns, because the constructor subscribes to that one and would miss
            // signals sent to another.
            if (!levelConfig_->LevelStateSignalReceiver() || !go ||
                go->GetComponent<game::LevelStateSignalReceiver>() !=
                    levelConfig_->LevelStateSignalReceiver())
                fail(*track, "is not bound to the level's LevelStateSignalReceiver");
        } else if (dynamic_cast<SkeletonSkinTrack*>(track) || dynamic_cast<CameraFollowTrack*>(track) ||
                   dynamic_cast<SimpleAudioTrack*>(track) ||
                   dynamic_cast<timeline::SkeletonAnimationTrack*>(track)) {
            // For these tracks only the presence of a binding is checked, not its type.
            if (!bound) fail(*track, "is bound to nothing");
        }
    }
}

void LevelPlaybackDirector::Update(float deltaTime) {
    if (isPaused_) return;
    playableDirector_->playableGraph().Evaluate(deltaTime);
}

void LevelPlaybackDirector::MoveTo(int stageIndex, StagePhaseType phaseType,
                                   StagePhaseInfo::SuccessOptionType successType) {
    MoveTo(StagePhaseDef(stageIndex, phaseType, successType));
}

void LevelPlaybackDirector::MoveTo(const StagePhaseDef& stagePhaseDef) {
    // The lookup throws for an unknown phase before SetTime is reached, so a failed move leaves
    // the time as it was.
    playableDirector_->SetTime(levelStageRegistry_.FindStagePhaseInfoOrThrow(stagePhaseDef).startTime);
}

void LevelPlaybackDirector::JumpTo(int stageIndex, StagePhaseType phaseType) {
    JumpTo(StagePhaseDef(stageIndex, phaseType), 0);
}

void LevelPlaybackDirector::JumpTo(const StagePhaseDef& stagePhaseDef, double extraTime) {
    const double start = levelStageRegistry_.FindStagePhaseInfoOrThrow(stagePhaseDef).startTime;
    // extraTime is an offset from the phase's start: a phase starting at 12.0 with extraTime 0.5
    // jumps to 12.5.
    SpineTimelineUtils::JumpToPlaybackTime(*playableDirector_, start + extraTime);
}

float LevelPlaybackDirector::EvalPhaseCurrentProgress(const StagePhaseDef& stagePhaseDef) const {
    const StagePhaseInfo& phase = levelStageRegistry_.FindStagePhaseInfoOrThrow(stagePhaseDef);
    // For a phase from 10 to 14, time 11 gives 0.25, time 9 gives -0.25 and is clamped to 0, and
    // time 15 gives 1.25 and is clamped to 1.
    return engine::Mathf::Clamp01(static_cast<float>((playableDirector_->time() - phase.startTime) /
                                                     (phase.endTime - phase.startTime)));
}

// Like the two handlers below, passes the definition on unchanged and runs inside the call that
// raised the signal.
void LevelPlaybackDirector::OnStateStarted(const StagePhaseDef& def) {
    if (onPhaseStarted.Count() > 0) onPhaseStarted.Invoke(def);
}

void LevelPlaybackDirector::OnStateFinished(const StagePhaseDef& def) {
    if (onPhaseFinished.Count() > 0) onPhaseFinished.Invoke(def);
}

void LevelPlaybackDirector::OnStateTypeReveal(const StagePhaseDef& def) {
    if (onPhaseTypeReveal.Count() > 0) onPhaseTypeReveal.Invoke(def);
}

}  // namespace game
