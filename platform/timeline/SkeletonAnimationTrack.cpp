/*
 * Chooses the clip that a skeleton track should show and changes the skeleton's animation when
 * that choice changes. The graph sets input weights and times first, then calls the mixer's
 * ProcessFrame, which picks one input and compares it with playing_. Between changes the animation
 * state is left alone.
 */
#include "platform/timeline/SkeletonAnimationTrack.h"

#include <fmt/format.h>

#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/timeline/Playable.h"
#include "platform/timeline/SkeletonAnimationAsset.h"
#include "platform/timeline/TimelineTypes.h"

namespace timeline {

namespace {
// Accepts the component itself or an object that carries one; null when neither yields a skeleton.
skeleton::SkeletonComponent* SkeletonOf(engine::Object* bound) {
    if (auto* s = dynamic_cast<skeleton::SkeletonComponent*>(bound)) return s;
    engine::GameObject* go = GameObjectOf(bound);
    return go ? go->GetComponent<skeleton::SkeletonComponent>() : nullptr;
}
}  // namespace

void SkeletonAnimationTrack::Serialize(engine::Fields& f) {
    TrackAsset::Serialize(f);
    f("trackIndex", trackIndex);
}

std::unique_ptr<PlayableBehaviour> SkeletonAnimationTrack::CreateTrackMixer(PlayableGraph&,
                                                                            engine::GameObject*,
                                                                            std::span<TimelineClip* const>) {
    return std::make_unique<Mixer>(trackIndex);
}

void SkeletonAnimationTrack::Mixer::ProcessFrame(Playable& playable, const FrameData&,
                                                 engine::Object* playerData) {
    skeleton::SkeletonComponent* target = SkeletonOf(playerData);
    skeleton::AnimationState* state = target ? target->GetAnimationState() : nullptr;
    if (!state) return;
    int current = -1;
    // Starting at minus infinity lets the first weighted clip win. For clips starting at 0 and 2
    // that both have weight, the second is chosen; with equal starts the higher input index wins.
    double latestStart = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) <= 0.f) continue;
        const TimelineClip* clip = playable.GetInput(i).GetClip();
        if (clip && clip->start >= latestStart) {
            latestStart = clip->start;
            current = i;
        }
    }
    if (current == playing_) return;
    const int previous = playing_;
    // Recorded before the asset is looked at, so a missing or unknown animation is tried once and
    // not on each frame.
    playing_ = current;
    if (current < 0) {
        // previous is a valid index here, since it differs from current and current is -1.
        const TimelineClip* clip = playable.GetInput(previous).GetClip();
        const auto* asset = clip ? clip->GetAsset<SkeletonAnimationAsset>() : nullptr;
        if (asset && !asset->dontEndWithClip) state->SetEmptyAnimation(trackIndex_, asset->endMixOutDuration);
        return;
    }
    Playable& input = playable.GetInput(current);
    const auto* asset = input.GetClip()->GetAsset<SkeletonAnimationAsset>();
    if (!asset || asset->animationName.empty()) return;
    try {
        skeleton::TrackEntry* entry = state->SetAnimation(trackIndex_, asset->animationName, asset->loop);
        if (asset->mixDuration >= 0) entry->SetMixDuration(asset->mixDuration);
        // A clip entered midway, say at local time 0.4 after a jump, starts its animation at 0.4
        // and not at its beginning.
        entry->SetTrackTime(static_cast<float>(input.GetTime()));
    } catch (const engine::ArgumentException& e) {
        // A content error: the skeleton keeps what it plays and the timeline goes on.
        engine::Debug::LogError(fmt::format("Timeline track \"{}\": {}", input.GetTrack()->name(), e.what()));
    }
}

}  // namespace timeline
