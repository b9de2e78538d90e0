#pragma once
// A level's own sound-effect track, bound to an audio source: one clip at a time.
#include "platform/timeline/TrackAsset.h"

namespace game {

class SimpleAudioTrack : public timeline::TrackAsset {
public:
    static constexpr const char* TYPE_NAME = "SimpleAudioTrack";

    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(
        timeline::PlayableGraph& graph, engine::GameObject* owner,
        std::span<timeline::TimelineClip* const> clips) override;
};

}  // namespace game
