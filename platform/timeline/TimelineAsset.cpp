/*
 * Holds a timeline's tree of tracks and its own markers, and loads, checks, queries and copies it.
 * Load reads the document through Serialize, then runs Validate and Link; Clone sends the same
 * Serialize through a temporary document and links the copy. Queries share one depth-first walk,
 * which fixes the track order that graphs build on. A track belongs to the tree only once it is
 * linked to its timeline and parent.
 */
#include "platform/timeline/TimelineAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"

namespace timeline {

namespace {

// A clone's document only holds asset paths and outside ids, never paths inside a tree.
class CloneRefs : public engine::RefContext {
public:
    explicit CloneRefs(std::string file) : file_(std::move(file)) {}
    // Reading a clone has no object tree in which to resolve a path later, so such a reference is
    // refused at once.
    void DeferRef(std::string path, std::string,
                  std::function<void(engine::GameObject*, engine::Component*)>) override {
        throw engine::ContentException(
            fmt::format("{}: a timeline cannot hold the object reference \"{}\"", file_, path));
    }
    // Ids are looked up in the current runtime, so a clone refers to the same outside objects as
    // its source; without a runtime the result is null.
    engine::Object* FindById(int64_t id) override {
        engine::Runtime* rt = engine::Runtime::Current();
        return rt ? rt->FindById(id) : nullptr;
    }
    bool PathOf(const engine::GameObject*, std::string&) override { return false; }
    const std::string& File() const override { return file_; }

private:
    std::string file_;
};

// Visits a parent before its children and skips null entries: tracks A (with child A1) and B come
// as A, A1, B.
template <typename F>
void ForEachTrack(const std::vector<std::unique_ptr<TrackAsset>>& tracks, F&& f) {
    for (auto& t : tracks) {
        if (!t) continue;
        f(*t);
        ForEachTrack(t->GetChildTracks(), f);
    }
}

// Validate needs this beside its sign checks, because NaN < 0 is false and would pass.
bool Finite(double v) {
    return std::isfinite(v);
}

}  // namespace

const char* ToString(DurationMode m) {
    switch (m) {
        case DurationMode::BasedOnClips:
            return "BasedOnClips";
        case DurationMode::FixedLength:
            return "FixedLength";
    }
    // Reached when a number cast to the enum matches no enumerator.
    return "BasedOnClips";
}

TimelineAsset::TimelineAsset() = default;
TimelineAsset::~TimelineAsset() = default;

// A fixed length applies even when clips run past it. Otherwise the latest end counts: own marker
// at 1.5, a track ending at 4 and a muted one ending at 9 give 4. An empty timeline gives 0.
double TimelineAsset::duration() const {
    if (durationMode == DurationMode::FixedLength) return fixedDuration;
    double out = 0;
    for (auto& m : markers) out = std::max(out, m.time);
    ForEachTrack(tracks_, [&](const TrackAsset& t) {
        if (!t.IsMutedInHierarchy()) out = std::max(out, t.end());
    });
    return out;
}

// Muted tracks are included; PlayableGraph::Build skips them itself. The pointers stay owned by
// this timeline.
std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<TrackAsset*> out;
    ForEachTrack(tracks_, [&](const TrackAsset& t) {
        if (t.HasOutput()) out.push_back(const_cast<TrackAsset*>(&t));
    });
    return out;
}

int TimelineAsset::outputTrackCount() const {
    int n = 0;
    ForEachTrack(tracks_, [&](const TrackAsset& t) { n += t.HasOutput() ? 1 : 0; });
    return n;
}

// The first match in walk order wins when names repeat, so a parent comes before its children;
// null when there is none.
TrackAsset* TimelineAsset::FindTrack(const std::string& trackName) const {
    TrackAsset* found = nullptr;
    ForEachTrack(tracks_, [&](const TrackAsset& t) {
        if (!found && t.name() == trackName) found = const_cast<TrackAsset*>(&t);
    });
    return found;
}

// Takes ownership even on failure: a track refused for its parent is destroyed with the argument.
// A graph already built does not pick up the new track until it is rebuilt.
TrackAsset* TimelineAsset::AddTrack(std::unique_ptr<TrackAsset> track, TrackAsset* parentTrack) {
    if (!track) throw engine::ArgumentNullException("track");
    TrackAsset* raw = track.get();
    if (parentTrack) {
        if (parentTrack->timeline_ != this)
            throw engine::ArgumentException("The parent track belongs to another timeline.", "parentTrack");
        parentTrack->children_.push_back(std::move(track));
    } else {
        tracks_.push_back(std::move(track));
    }
    raw->Link(this, parentTrack);
    return raw;
}

// Copies by writing to a document and reading it back, so run-time state outside Serialize is not
// carried over. The name is not among those fields and is set separately.
std::unique_ptr<TimelineAsset> TimelineAsset::Clone() const {
    CloneRefs refs(fmt::format("(clone of timeline \"{}\")", name()));
    nlohmann::json doc = nlohmann::json::object();
    engine::Fields writer(engine::Fields::Mode::Write, doc, &refs);
    // Serialize is not const because it also reads; in Write mode it serves here as a plain
    // source.
    const_cast<TimelineAsset*>(this)->Serialize(writer);
    auto copy = std::make_unique<TimelineAsset>();
    engine::Fields reader(engine::Fields::Mode::Read, doc, &refs);
    copy->Serialize(reader);
    copy->SetName(name());
    copy->Link();
    return copy;
}

// Load and Clone both depend on this list: a field left out here is neither loaded nor copied.
void TimelineAsset::Serialize(engine::Fields& f) {
    f("durationMode", durationMode);
    f("fixedDuration", fixedDuration);
    f("markers", markers);
    f("tracks", tracks_);
}

std::unique_ptr<engine::Asset> TimelineAsset::Load(const nlohmann::json& doc,
                                                   const engine::AssetSource& source) {
    auto asset = std::make_unique<TimelineAsset>();
    // Fields works on a mutable node, while doc is const.
    nlohmann::json copy = doc;
    engine::Fields f(engine::Fields::Mode::Read, copy, source.refs);
    try {
        asset->Serialize(f);
    } catch (const engine::ContentException&) {
        // Content errors pass with their own message; other exceptions below are turned into one
        // that names the file.
        throw;
    } catch (const std::exception& e) {
        throw engine::ContentException(fmt::format("{}: {}", source.file, e.what()));
    }
    // Must come before Link, which dereferences each top-level track without a null test.
    asset->Validate(source.file);
    asset->Link();
    return asset;
}

void TimelineAsset::Link() {
    for (auto& t : tracks_) t->Link(this, nullptr);
}

// Throws at the first problem found, with the file and the place in the tree. Zero is accepted for
// all times and lengths.
void TimelineAsset::Validate(const std::string& file) const {
    auto fail = [&](const std::string& what) {
        throw engine::ContentException(fmt::format("{}: {}", file, what));
    };
    // The enum may hold a number from content that matches no enumerator.
    if (durationMode != DurationMode::BasedOnClips && durationMode != DurationMode::FixedLength)
        fail(fmt::format("unknown durationMode {}", static_cast<int>(durationMode)));
    if (!Finite(fixedDuration) || fixedDuration < 0)
        fail(fmt::format("fixedDuration {} is negative", fixedDuration));
    auto checkMarkers = [&](const std::vector<SignalEmitter>& list, const std::string& owner) {
        for (size_t i = 0; i < list.size(); ++i)
            if (!Finite(list[i].time) || list[i].time < 0)
                fail(fmt::format("{}marker {} (\"{}\") has a negative time {}", owner, i, list[i].name,
                                 list[i].time));
    };
    checkMarkers(markers, "");
    // A std::function, since the lambda has to call itself for child tracks.
    std::function<void(const std::vector<std::unique_ptr<TrackAsset>>&, const std::string&)> walk =
        [&](const std::vector<std::unique_ptr<TrackAsset>>& list, const std::string& where) {
            for (size_t i = 0; i < list.size(); ++i) {
                if (!list[i]) fail(fmt::format("{} {} is null", where, i));
                const TrackAsset& t = *list[i];
                const std::string owner = fmt::format("track \"{}\" ", t.name());
                const auto& clips = t.GetClips();
                for (size_t c = 0; c < clips.size(); ++c) {
                    const TimelineClip& clip = *clips[c];
                    const std::string at = fmt::format("{}clip {} (\"{}\")", owner, c, clip.displayName);
                    const double values[] = {clip.start, clip.duration, clip.clipIn, clip.easeInDuration,
                                             clip.easeOutDuration};
                    const char* names[] = {"start", "duration", "clipIn", "easeInDuration",
                                           "easeOutDuration"};
                    for (size_t k = 0; k < 5; ++k)
                        if (!Finite(values[k]) || values[k] < 0)
                            fail(fmt::format("{}: {} {} is negative", at, names[k], values[k]));
                    // The eases may meet but not overlap: 1.2 and 0.8 fit a duration of 2, 1.5 and
                    // 0.8 do not. The tolerance absorbs rounding, as 0.1 + 0.2 comes out slightly
                    // above 0.3 in doubles.
                    if (clip.easeInDuration + clip.easeOutDuration > clip.duration + 1e-9)
                        fail(
                            fmt::format("{}: easeInDuration {} and easeOutDuration {} exceed the duration {}",
                                        at, clip.easeInDuration, clip.easeOutDuration, clip.duration));
                    if (!clip.asset) fail(fmt::format("{}: no asset", at));
                }
                checkMarkers(t.markers, owner);
                // The prefix grows with depth, so a null first child of "Door" is reported as
                // track "Door" child track 0 is null.
                walk(t.GetChildTracks(), fmt::format("{}child track", owner));
            }
        };
    walk(tracks_, "track");
}

}  // namespace timeline
