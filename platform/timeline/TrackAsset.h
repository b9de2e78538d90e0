#pragma once
// A track of a timeline: a registered type (engine::TypeRegistry serializables, or
// RegisterTrackType), a name, a muted flag, its clips, its markers and optional child tracks.
// Content: {"type": "ActivationTrack", "name": "Door", "muted": false, "clips": [...],
//           "markers": [...], "children": [...]}
// A derived track adds its own fields in Serialize (base first) and may override
// CreateTrackMixer, which sees the clips before their playables are made and may adjust them.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "platform/timeline/PlayableBehaviour.h"
#include "platform/timeline/SignalEmitter.h"
#include "platform/timeline/TimelineClip.h"

namespace engine {
class GameObject;
}

namespace timeline {

class PlayableGraph;
class TimelineAsset;

class TrackAsset : public engine::Object, public engine::Serializable {
public:
    bool muted = false;
    std::vector<SignalEmitter> markers;

    TrackAsset();
    ~TrackAsset() override;

    void Serialize(engine::Fields& f) override;

    // Clips in input order: input i of the track's mixer is clip i.
    const std::vector<std::unique_ptr<TimelineClip>>& GetClips() const { return clips_; }
    // Appends a clip after the last one, with the asset's duration. The graph sees it once rebuilt.
    TimelineClip* CreateClip(std::unique_ptr<PlayableAsset> asset);
    template <typename T>
    TimelineClip* CreateClip() {
        static_assert(std::is_base_of_v<PlayableAsset, T>);
        return CreateClip(std::make_unique<T>());
    }
    bool DeleteClip(const TimelineClip* clip);

    const std::vector<std::unique_ptr<TrackAsset>>& GetChildTracks() const { return children_; }
    TrackAsset* parent() const { return parent_; }
    TimelineAsset* timelineAsset() const { return timeline_; }
    // Muted itself or under a muted parent: left out of the graph.
    bool IsMutedInHierarchy() const;
    // Group tracks only hold other tracks; every other track is an output of the graph.
    virtual bool HasOutput() const { return true; }
    // The latest clip end or marker time.
    double end() const;

    // The mixer of this track in a new graph, one input per clip (in GetClips order). Called before
    // the clips' playables are made. The default mixer does nothing.
    virtual std::unique_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph,
                                                                engine::GameObject* owner,
                                                                std::span<TimelineClip* const> clips);

    // The registered type name, else the C++ type name.
    std::string TypeName() const;

private:
    friend class TimelineAsset;
    void Link(TimelineAsset* timeline, TrackAsset* parent);

    std::vector<std::unique_ptr<TimelineClip>> clips_;
    std::vector<std::unique_ptr<TrackAsset>> children_;
    TrackAsset* parent_ = nullptr;
    TimelineAsset* timeline_ = nullptr;
};

}  // namespace timeline
