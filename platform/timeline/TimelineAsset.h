#pragma once
// A timeline asset: tracks of registered types, plus markers of its own whose signals go to the
// director's object. Content, content/Resources/<path>.json:
//   {"type": "timeline", "durationMode": 0, "fixedDuration": 0, "markers": [...], "tracks": [...]}
// A malformed document raises engine::ContentException naming the file.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/timeline/SignalEmitter.h"
#include "platform/timeline/TrackAsset.h"

namespace engine {
class Fields;
struct AssetSource;
}  // namespace engine

namespace timeline {

enum class DurationMode { BasedOnClips, FixedLength };
const char* ToString(DurationMode m);

class TimelineAsset : public engine::Asset {
public:
    static constexpr const char* KIND = "timeline";

    DurationMode durationMode = DurationMode::BasedOnClips;
    double fixedDuration = 0;
    std::vector<SignalEmitter> markers;

    TimelineAsset();
    ~TimelineAsset() override;

    // Fixed, or the latest clip end or marker time of the tracks that are not muted.
    double duration() const;

    const std::vector<std::unique_ptr<TrackAsset>>& GetRootTracks() const { return tracks_; }
    // Every track but groups, depth first in track order (children after their parent): the
    // graph's outputs, muted ones included here.
    std::vector<TrackAsset*> GetOutputTracks() const;
    int outputTrackCount() const;
    // The first track of that name, depth first; null when none.
    TrackAsset* FindTrack(const std::string& trackName) const;

    // Adds a track at the end of the root tracks, or of the parent's children. The graph sees it
    // once rebuilt.
    template <typename T>
    T* CreateTrack(const std::string& trackName, TrackAsset* parentTrack = nullptr) {
        static_assert(std::is_base_of_v<TrackAsset, T>);
        auto track = std::make_unique<T>();
        track->SetName(trackName);
        return static_cast<T*>(AddTrack(std::move(track), parentTrack));
    }
    TrackAsset* AddTrack(std::unique_ptr<TrackAsset> track, TrackAsset* parentTrack = nullptr);

    // A deep copy (tracks, clips, their assets and markers) through the types' Serialize; assets
    // that clips refer to are shared and must be resources. The original is never touched.
    std::unique_ptr<TimelineAsset> Clone() const;

    void Serialize(engine::Fields& f);
    // The "timeline" asset factory.
    static std::unique_ptr<engine::Asset> Load(const nlohmann::json& doc, const engine::AssetSource& source);

private:
    void Link();
    void Validate(const std::string& file) const;

    std::vector<std::unique_ptr<TrackAsset>> tracks_;
};

}  // namespace timeline
