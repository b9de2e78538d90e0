#pragma once
// Drives one track (trackIndex) of the bound skeleton's animation state
// (skeleton::SkeletonComponent, or an object carrying one): when a clip comes under the playhead,
// its animation is set on that track from the clip's local time; when the playhead leaves the
// last clip, the track mixes out to the empty animation unless the clip says otherwise. Where
// clips overlap, the one that starts last plays.
#include <memory>

#include "platform/timeline/PlayableBehaviour.h"
#include "platform/timeline/TrackAsset.h"

namespace timeline {

class SkeletonAnimationTrack : public TrackAsset {
public:
    int trackIndex = 0;

    void Serialize(engine::Fields& f) override;
    std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, engine::GameObject* owner,
                                                        std::span<TimelineClip* const> clips) override;

    class Mixer : public PlayableBehaviour {
    public:
        explicit Mixer(int trackIndex) : trackIndex_(trackIndex) {}
        void ProcessFrame(Playable& playable, const FrameData& info, engine::Object* playerData) override;

    private:
        int trackIndex_;
        int playing_ = -1;  // the input whose animation was set last, -1 when none
    };
};

}  // namespace timeline
