/*
 * Drives a bound object's active flag from the weights of its track's clips. The track hands its
 * post-playback state to a mixer, which switches the object on each frame and applies that state
 * when the graph stops.
 */
#include "platform/timeline/ActivationTrack.h"

#include "platform/engine/Fields.h"
#include "platform/timeline/Playable.h"
#include "platform/timeline/TimelineTypes.h"

namespace timeline {

const char* ToString(PostPlaybackState s) {
    switch (s) {
        case PostPlaybackState::Active:
            return "Active";
        case PostPlaybackState::Inactive:
            return "Inactive";
        case PostPlaybackState::Revert:
            return "Revert";
        case PostPlaybackState::LeaveAsIs:
            return "LeaveAsIs";
    }
    return "LeaveAsIs";
}

void ActivationTrack::Serialize(engine::Fields& f) {
    TrackAsset::Serialize(f);
    f("postPlaybackState", postPlaybackState);
}

// The mixer gets its own copy of the state, so changing the track's field later doesn't affect a
// mixer already made.
std::unique_ptr<PlayableBehaviour> ActivationTrack::CreateTrackMixer(PlayableGraph&, engine::GameObject*,
                                                                     std::span<TimelineClip* const>) {
    return std::make_unique<Mixer>(postPlaybackState);
}

void ActivationTrack::Mixer::ProcessFrame(Playable& playable, const FrameData&, engine::Object* playerData) {
    engine::GameObject* go = GameObjectOf(playerData);
    if (!go) return;
    // Saves the flag before the SetActive below can change it, because Revert restores this value.
    // It is saved again only when a different object is bound.
    if (bound_.Get() != go) {
        bound_ = go;
        activeBefore_ = go->activeSelf();
    }
    bool inside = false;
    // Ends at the first weight above zero; a track without clips leaves this false and switches
    // the object off.
    for (int i = 0; i < playable.GetInputCount() && !inside; ++i) inside = playable.GetInputWeight(i) > 0.f;
    if (go->activeSelf() != inside) go->SetActive(inside);
}

void ActivationTrack::Mixer::OnGraphStop(Playable&) {
    engine::GameObject* go = bound_.Get();
    if (!go) return;
    switch (postPlaybackState_) {
        case PostPlaybackState::Active:
            go->SetActive(true);
            break;
        case PostPlaybackState::Inactive:
            go->SetActive(false);
            break;
        case PostPlaybackState::Revert:
            go->SetActive(activeBefore_);
            break;
        case PostPlaybackState::LeaveAsIs:
            break;
    }
}

}  // namespace timeline
