/*
 * Implements a track as the owner of its clips and child tracks: loading and saving them, adding
 * and deleting clips, and answering questions about muting and length. Clips and children hold
 * plain back pointers to their track, set when they are read or created and again by Link, which
 * walks the whole subtree.
 */
#include "platform/timeline/TrackAsset.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/timeline/TimelineTypes.h"

namespace timeline {

TrackAsset::TrackAsset() = default;
TrackAsset::~TrackAsset() = default;

void TrackAsset::Serialize(engine::Fields& f) {
    std::string trackName = name();
    f("name", trackName);
    // The name goes through a local copy, so on reading it has to be stored back with SetName.
    if (f.IsReading()) SetName(trackName);
    f("muted", muted);
    f("markers", markers);
    if (f.IsReading()) {
        // Without a "clips" key the current clips stay as they are; with one, they are replaced.
        if (const nlohmann::json* list = f.Find("clips")) {
            if (!list->is_array()) f.Fail(fmt::format("track \"{}\": \"clips\" must be an array", name()));
            clips_.clear();
            for (size_t i = 0; i < list->size(); ++i) {
                const nlohmann::json& node = (*list)[i];
                if (!node.is_object())
                    f.Fail(fmt::format("track \"{}\": clip {} must be an object", name(), i));
                auto clip = std::make_unique<TimelineClip>();
                // Rethrown with the track name and clip index, since the record's own message need
                // not say which clip failed.
                try {
                    engine::Fields::ReadRecord(f, node, *clip);
                } catch (const engine::ContentException& e) {
                    throw engine::ContentException(
                        fmt::format("{} (track \"{}\", clip {})", e.what(), name(), i));
                }
                clip->parent_ = this;
                clips_.push_back(std::move(clip));
            }
        }
    } else {
        nlohmann::json list = nlohmann::json::array();
        for (auto& clip : clips_) list.push_back(engine::Fields::WriteRecord(f, *clip));
        f.node()["clips"] = std::move(list);
    }
    f("children", children_);
    // Only the parent is set here; the timeline pointer comes from Link.
    if (f.IsReading())
        for (auto& child : children_)
            if (child) child->parent_ = this;
}

// Starts at the latest end of any clip, not that of the last in the list: after clips ending at 5
// and 3, the new one starts at 5. On an empty track it starts at 0.
TimelineClip* TrackAsset::CreateClip(std::unique_ptr<PlayableAsset> asset) {
    auto clip = std::make_unique<TimelineClip>();
    double start = 0;
    for (auto& c : clips_) start = std::max(start, c->end());
    clip->start = start;
    // The duration must be read before the asset is moved into the clip.
    clip->duration = asset ? asset->duration() : PlayableAsset::DEFAULT_DURATION;
    clip->asset = std::move(asset);
    clip->parent_ = this;
    clips_.push_back(std::move(clip));
    return clips_.back().get();
}

// Destroys the clip, so pointers to it dangle afterwards. Returns false when the clip is not on
// this track.
bool TrackAsset::DeleteClip(const TimelineClip* clip) {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](auto& c) { return c.get() == clip; });
    if (it == clips_.end()) return false;
    clips_.erase(it);
    return true;
}

bool TrackAsset::IsMutedInHierarchy() const {
    for (const TrackAsset* t = this; t; t = t->parent_)
        if (t->muted) return true;
    return false;
}

// Covers this track alone, without its children; 0 when it has no clips or markers.
double TrackAsset::end() const {
    double out = 0;
    for (auto& c : clips_) out = std::max(out, c->end());
    for (auto& m : markers) out = std::max(out, m.time);
    return out;
}

std::unique_ptr<PlayableBehaviour> TrackAsset::CreateTrackMixer(PlayableGraph&, engine::GameObject*,
                                                                std::span<TimelineClip* const>) {
    return std::make_unique<PlayableBehaviour>();
}

std::string TrackAsset::TypeName() const {
    // typeid(*this) gives the derived type, as the class is polymorphic. With no runtime, or an
    // unregistered type, the C++ name is used.
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        std::string n = rt->Types().NameOf(typeid(*this));
        if (!n.empty()) return n;
    }
    return TypeDisplayName(typeid(*this));
}

void TrackAsset::Link(TimelineAsset* timeline, TrackAsset* parent) {
    timeline_ = timeline;
    parent_ = parent;
    for (auto& clip : clips_) clip->parent_ = this;
    for (auto& child : children_) child->Link(timeline, this);
}

}  // namespace timeline
