#pragma once
// The level-state track of a story level timeline: its clips (StageStateAsset) are the phases of
// the level's stages, each stage beginning with its intro clip; bound to the level's
// LevelStateSignalReceiver.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/timeline/TrackAsset.h"

namespace game {

class LevelStateTrack : public timeline::TrackAsset {
public:
    static constexpr const char* TYPE_NAME = "LevelStateTrack";
    static constexpr engine::Color TRACK_COLOR{0.2561f, 0.9961f, 0.0039f, 1.f};

    // Numbers the stages: writes every clip template's times and stage index, in start order.
    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(
        timeline::PlayableGraph& graph, engine::GameObject* owner,
        std::span<timeline::TimelineClip* const> clips) override;

    // The clips by extrapolated start; clips starting together keep their authored order.
    static std::vector<timeline::TimelineClip*> SortByStart(std::span<timeline::TimelineClip* const> clips);
};

}  // namespace game
