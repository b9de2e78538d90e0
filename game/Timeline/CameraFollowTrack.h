#pragma once
// Has the camera follow the bound transform while its clips last.
#include "platform/timeline/TrackAsset.h"

namespace game {

class CameraFollowTrack : public timeline::TrackAsset {
  public:
    static constexpr const char* TYPE_NAME = "CameraFollowTrack";

    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(timeline::PlayableGraph& graph,
                                                                  engine::GameObject* owner,
                                                                  std::span<timeline::TimelineClip* const> clips) override;
};

}  // namespace game
