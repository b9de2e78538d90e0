#pragma once
// Dresses a skeletal character in named skins of its skeleton data while the timeline passes over
// the clips; bound to a skeleton animation component.
#include "platform/timeline/TrackAsset.h"

namespace game {

class SkeletonSkinTrack : public timeline::TrackAsset {
public:
    static constexpr const char* TYPE_NAME = "SkeletonSkinTrack";

    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(
        timeline::PlayableGraph& graph, engine::GameObject* owner,
        std::span<timeline::TimelineClip* const> clips) override;
};

}  // namespace game
