#pragma once
// A node of a playable graph: the timeline's root, one mixer per output track, one input per clip.
// Nodes are owned by their graph and live until it is torn down; never keep one past that.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/timeline/PlayableBehaviour.h"

namespace timeline {

class PlayableGraph;
class TimelineClip;
class TrackAsset;

class Playable {
public:
    Playable(PlayableGraph& graph, std::unique_ptr<PlayableBehaviour> behaviour);
    Playable(const Playable&) = delete;
    Playable& operator=(const Playable&) = delete;

    PlayableGraph& GetGraph() const { return *graph_; }
    int GetInputCount() const { return static_cast<int>(inputs_.size()); }
    // Out-of-range indices raise engine::ArgumentOutOfRangeException ("inputIndex").
    Playable& GetInput(int inputIndex) const;
    float GetInputWeight(int inputIndex) const;

    // Local time: the timeline time for the root and the mixers; for a clip input, the time since
    // the clip's start plus its clip-in, held at its last value while the playhead is outside.
    double GetTime() const { return time_; }
    double GetDuration() const { return duration_; }

    PlayableBehaviour* GetBehaviour() const { return behaviour_.get(); }
    template <typename T>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(behaviour_.get());
    }
    template <typename T>
    bool IsPlayableOfType() const {
        return GetBehaviour<T>() != nullptr;
    }
    // The behaviour's dynamic type.
    std::type_index GetPlayableType() const;
    std::string GetPlayableTypeName() const;

    // The clip of a clip input, the track of a mixer; null otherwise.
    TimelineClip* GetClip() const { return clip_; }
    TrackAsset* GetTrack() const { return track_; }
    // A clip input: the playhead was inside its clip at the last evaluation.
    bool IsActive() const { return active_; }

private:
    friend class PlayableGraph;
    PlayableGraph* graph_;
    std::unique_ptr<PlayableBehaviour> behaviour_;
    std::vector<Playable*> inputs_;
    std::vector<float> weights_;
    double time_ = 0;
    double duration_ = 0;
    TimelineClip* clip_ = nullptr;
    TrackAsset* track_ = nullptr;
    bool active_ = false;
};

}  // namespace timeline
