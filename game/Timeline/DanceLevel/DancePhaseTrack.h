#pragma once
// The dance phase track of a dance level's timeline, bound to the level's
// DancePhaseSignalReceiver. Its clips cut the timeline into phases; building the graph numbers
// the stages in clip order: every intro opens the next stage, a duel belongs to the intro before
// it.
#include <memory>

#include "platform/timeline/TrackAsset.h"

namespace game {

class DancePhaseTrack : public timeline::TrackAsset {
public:
    static constexpr const char* TYPE_NAME = "DancePhaseTrack";

    // A duel before the first intro raises "StageIntro must be the first stage phase on the level
    // track.".
    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(
        timeline::PlayableGraph& graph, engine::GameObject* owner,
        std::span<timeline::TimelineClip* const> clips) override;
};

}  // namespace game
