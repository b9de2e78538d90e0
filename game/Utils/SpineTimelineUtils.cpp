/*
 * Clears what a playable director's skeleton animation tracks left on the skeletons they drive, so
 * a timeline can change its time without old poses or mixes showing. The three public operations
 * share one collecting step, which pairs each skeleton track with its bound component. Jumping
 * wipes whole skeletons and restarts the director, while the other two touch only the track index
 * named by the timeline track and leave the director alone.
 */
#include "game/Utils/SpineTimelineUtils.h"

#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/timeline/PlayableGraph.h"

namespace game {

// Tracks of other kinds and unbound tracks are skipped, so callers get pairs with both pointers
// set. The list is complete before a caller changes anything, so a wrong binding throws with all
// skeletons still untouched.
std::vector<SpineTimelineUtils::SpineTimelineTrackEntry> SpineTimelineUtils::CollectSpineTracks(
    timeline::PlayableDirector& director) {
    std::vector<SpineTimelineTrackEntry> out;
    for (timeline::TrackAsset* track : director.GetOutputTracks()) {
        auto* anim = dynamic_cast<timeline::SkeletonAnimationTrack*>(track);
        if (!anim) continue;
        engine::Object* binding = director.GetGenericBinding(track);
        if (!binding) continue;
        // The binding itself must be the skeleton component: an object carrying one is not.
        auto* skel = dynamic_cast<skeleton::SkeletonComponent*>(binding);
        if (!skel) throw engine::InvalidOperationException("Specified cast is not valid.");
        out.push_back({anim, skel});
    }
    return out;
}

void SpineTimelineUtils::JumpToPlaybackTime(timeline::PlayableDirector& director, double time) {
    for (auto& e : CollectSpineTracks(director)) {
        // Either object may be missing; the other is still reset. Clearing tracks alone leaves the
        // last pose standing, hence the setup pose as well.
        if (auto* state = e.skelAnim->GetAnimationState()) state->ClearTracks();
        if (auto* skel = e.skelAnim->GetSkeleton()) skel->SetToSetupPose();
    }
    director.Stop();
    // The time is set between Stop and Play so that playback begins from it. The evaluations that
    // follow apply the new time within this call, and the graph's zero step adds no time.
    director.SetTime(time);
    director.Play();
    director.Evaluate();
    director.playableGraph().Evaluate(0);
}

void SpineTimelineUtils::ResetAnimState(timeline::PlayableDirector& director) {
    for (auto& e : CollectSpineTracks(director)) {
        skeleton::AnimationState* state = e.skelAnim->GetAnimationState();
        skeleton::Skeleton* skel = e.skelAnim->GetSkeleton();
        if (!state || !skel) continue;
        // The default mix is forced to zero so the switch to the empty animation does not blend
        // over time, then put back because the data object outlives this call.
        const float mix = state->Data().DefaultMix();
        state->Data().SetDefaultMix(0);
        state->SetEmptyAnimation(e.animTrack->trackIndex, 0);
        state->Apply(*skel);
        // The empty animation is applied before the track is cleared: clearing first would drop
        // the old entry without mixing its pose out.
        state->ClearTrack(e.animTrack->trackIndex);
        state->Apply(*skel);
        state->Data().SetDefaultMix(mix);
    }
}

void SpineTimelineUtils::InstantlyUpdateAnimState(timeline::PlayableDirector& director) {
    for (auto& e : CollectSpineTracks(director)) {
        skeleton::AnimationState* state = e.skelAnim->GetAnimationState();
        skeleton::Skeleton* skel = e.skelAnim->GetSkeleton();
        if (!state || !skel) continue;
        const int index = e.animTrack->trackIndex;
        // The timeline's track index may be negative or beyond the tracks the state has used so
        // far, and a slot inside the range can still be null.
        if (index < 0 || index >= static_cast<int>(state->Tracks().size())) continue;
        skeleton::TrackEntry* entry = state->Tracks()[static_cast<size_t>(index)];
        if (!entry) continue;
        // With no mix left, a zero-length update and an apply show the current animation at full
        // strength without moving it forward.
        entry->SetMixDuration(0);
        state->Update(0);
        state->Apply(*skel);
    }
}

}  // namespace game
