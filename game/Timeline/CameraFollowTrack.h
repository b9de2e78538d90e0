#pragma once
// Marks where a level's camera would follow the bound transform: its mixer raises the camera-follow
// events, which nothing in the game listens to.
#include "platform/timeline/TrackAsset.h"

namespace game {

class CameraFollowTrack : public timeline::TrackAsset {
public:
    static constexpr const char* TYPE_NAME = "CameraFollowTrack";

    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(
        timeline::PlayableGraph& graph, engine::GameObject* owner,
        std::span<timeline::TimelineClip* const> clips) override;
};

}  // namespace game
