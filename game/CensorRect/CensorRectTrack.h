#pragma once
// Shows censor rectangles over the bound skeleton while its clips last.
#include "platform/timeline/TrackAsset.h"

namespace game {

class CensorRectTrack : public timeline::TrackAsset {
public:
    static constexpr const char* TYPE_NAME = "CensorRectTrack";

    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(
        timeline::PlayableGraph& graph, engine::GameObject* owner,
        std::span<timeline::TimelineClip* const> clips) override;
};

}  // namespace game
