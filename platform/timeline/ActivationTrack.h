#pragma once
// Sets its bound object (a game object, or a component's object) active while any of its clips
// is under the playhead and inactive otherwise; when the graph stops, leaves it as the
// post-playback state says.
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/timeline/PlayableBehaviour.h"
#include "platform/timeline/TrackAsset.h"

namespace timeline {

enum class PostPlaybackState { Active, Inactive, Revert, LeaveAsIs };
const char* ToString(PostPlaybackState s);

class ActivationTrack : public TrackAsset {
public:
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

    void Serialize(engine::Fields& f) override;
    std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, engine::GameObject* owner,
                                                        std::span<TimelineClip* const> clips) override;

    class Mixer : public PlayableBehaviour {
    public:
        explicit Mixer(PostPlaybackState post) : postPlaybackState_(post) {}
        void ProcessFrame(Playable& playable, const FrameData& info, engine::Object* playerData) override;
        void OnGraphStop(Playable& playable) override;

    private:
        PostPlaybackState postPlaybackState_;
        engine::Ref<engine::GameObject> bound_;
        bool activeBefore_ = false;  // the bound object's state when the track first drove it
    };
};

}  // namespace timeline
