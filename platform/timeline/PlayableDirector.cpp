/*
 * Plays a timeline by keeping a current time, a play state and a graph built from the asset. Play,
 * Evaluate and RebuildGraph create the graph; Tick advances the time through EvaluateGraph, which
 * runs the graph at the new time. Stop, OnDestroy and a change of asset tear it down. Code called
 * during a run can call back into the director and change any of this, so runs hold their own
 * reference to the graph. Ticks come from the updater the director joins while enabled.
 */
#include "platform/timeline/PlayableDirector.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Runtime.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineUpdater.h"

namespace timeline {

const char* ToString(DirectorUpdateMode m) {
    switch (m) {
        case DirectorUpdateMode::GameTime:
            return "GameTime";
        case DirectorUpdateMode::UnscaledGameTime:
            return "UnscaledGameTime";
        case DirectorUpdateMode::Manual:
            return "Manual";
    }
    return "GameTime";
}

const char* ToString(DirectorWrapMode m) {
    switch (m) {
        case DirectorWrapMode::Hold:
            return "Hold";
        case DirectorWrapMode::None:
            return "None";
    }
    return "Hold";
}

const char* ToString(PlayState s) {
    switch (s) {
        case PlayState::Paused:
            return "Paused";
        case PlayState::Playing:
            return "Playing";
    }
    return "Paused";
}

void PlayableDirector::Binding::Serialize(engine::Fields& f) {
    f("track", track);
    f("target", target);
}

PlayableDirector::PlayableDirector() : noGraph_(new PlayableGraph(this)) {}

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::Serialize(engine::Fields& f) {
    engine::Behaviour::Serialize(f);
    engine::Ref<TimelineAsset> asset = asset_;
    // A run-time clone has no resource path to be named by; a copy of this director starts without.
    if (!f.IsReading() && asset && asset->Path().empty()) asset = nullptr;
    f("playableAsset", asset);
    // Goes through the setter, so reading a different asset also tears down a graph built from the
    // old one.
    if (f.IsReading()) SetPlayableAsset(asset.Get());
    f("timeUpdateMode", timeUpdateMode);
    f("wrapMode", wrapMode);
    f("playOnAwake", playOnAwake);
    f("initialTime", initialTime);
    if (f.IsReading()) {
        f("bindings", bindings);
        time_ = initialTime;
    } else {
        // Run-time bindings travel with a copy as designer bindings of their track's name.
        std::vector<Binding> all = bindings;
        // Overwrites the target of the first designer binding with the same track name, or adds
        // one, so the copy keeps the run-time choice. Tracks destroyed since are skipped.
        for (auto& entry : runtimeBindings_) {
            const TrackAsset* track = entry.first.Get();
            if (!track) continue;
            auto it = std::find_if(all.begin(), all.end(),
                                   [&](const Binding& b) { return b.track == track->name(); });
            if (it != all.end())
                it->target = entry.second;
            else
                all.push_back({track->name(), entry.second});
        }
        f("bindings", all);
    }
}

TimelineAsset* PlayableDirector::playableAsset() const {
    return asset_.Get();
}

TimelineAsset* PlayableDirector::SetPlayableAsset(TimelineAsset* asset) {
    // Setting the asset this director already owns must pass its owner along; a null owner would
    // make SetAsset drop the director's share of it.
    if (asset && ownedAsset_ && asset == ownedAsset_.get()) {
        SetAsset(asset, ownedAsset_);
    } else {
        SetAsset(asset, nullptr);
    }
    return asset;
}

TimelineAsset* PlayableDirector::SetPlayableAsset(std::unique_ptr<TimelineAsset> asset) {
    std::shared_ptr<TimelineAsset> owned(std::move(asset));
    TimelineAsset* raw = owned.get();
    SetAsset(raw, std::move(owned));
    return raw;
}

void PlayableDirector::SetAsset(TimelineAsset* asset, std::shared_ptr<TimelineAsset> owned) {
    if (asset == asset_.Get()) {
        ownedAsset_ = std::move(owned);
        return;
    }
    // Read before KillGraph, which empties graph_. A playing director carries on with the new
    // asset at the current time, since time_ isn't reset here.
    const bool playing = state_ == PlayState::Playing && graph_;
    KillGraph();
    asset_ = asset;
    ownedAsset_ = std::move(owned);
    if (playing && asset_) {
        BuildGraph();
        graph_->Start();
    }
}

void PlayableDirector::SetTime(double value) {
    // A NaN or infinity stored here would carry over into every later step computed from time_.
    if (!std::isfinite(value)) throw engine::ArgumentException("The time must be a finite number.", "value");
    time_ = value;
    if (graph_) graph_->Seek(value);
}

double PlayableDirector::duration() const {
    if (graph_) return graph_->duration();
    TimelineAsset* a = asset_.Get();
    return a ? a->duration() : 0;
}

void PlayableDirector::Play() {
    if (!asset_) return;
    if (!graph_) BuildGraph();
    const bool wasPlaying = state_ == PlayState::Playing;
    state_ = PlayState::Playing;
    graph_->Start();
    // Raised last, when the state is set and the graph started, and not raised again if the
    // director was already playing.
    if (!wasPlaying) played(*this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused(*this);
}

void PlayableDirector::Resume() {
    if (!graph_) {
        Play();
        return;
    }
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    played(*this);
}

void PlayableDirector::Stop() {
    // Taken before the teardown clears both. Stopping an idle director still resets the time but
    // raises no event.
    const bool had = graph_ || state_ == PlayState::Playing;
    state_ = PlayState::Paused;
    KillGraph();
    time_ = initialTime;
    if (had) stopped(*this);
}

void PlayableDirector::Evaluate() {
    if (!asset_) return;
    if (!graph_) BuildGraph();
    if (graph_->Evaluating()) {
        engine::Debug::LogWarning(
            fmt::format("PlayableDirector \"{}\" is already being evaluated; Evaluate is skipped.", name()));
        return;
    }
    // Keeps the graph alive through the run even if a behaviour stops the director and so releases
    // graph_.
    std::shared_ptr<PlayableGraph> g = graph_;
    g->Run(time_, 0, EvaluationType::Evaluate);
}

// Unlike Stop, keeps the time and the play state, and raises no event.
void PlayableDirector::RebuildGraph() {
    const bool playing = state_ == PlayState::Playing;
    KillGraph();
    if (!asset_) return;
    BuildGraph();
    if (playing) graph_->Start();
}

PlayableGraph& PlayableDirector::playableGraph() const {
    return graph_ ? *graph_ : *noGraph_;
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, engine::Object* value) {
    if (!track) throw engine::ArgumentNullException("track");
    // Drops entries of destroyed tracks here, so the list doesn't grow with dead keys.
    std::erase_if(runtimeBindings_, [](auto& b) { return b.first.WasDestroyed(); });
    auto* key = const_cast<TrackAsset*>(track);
    auto it = std::find_if(runtimeBindings_.begin(), runtimeBindings_.end(),
                           [&](auto& b) { return b.first.Get() == key; });
    if (it != runtimeBindings_.end())
        it->second = value;
    else
        runtimeBindings_.emplace_back(key, value);
    if (graph_) graph_->SetTarget(track, value);
}

// Run-time bindings match by track identity and come first, then designer bindings by name. A
// run-time binding to null therefore hides the designer's target.
engine::Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    if (!track) return nullptr;
    for (auto& [key, target] : runtimeBindings_)
        if (key.Get() == track) return target.Get();
    for (auto& b : bindings)
        if (b.track == track->name()) return b.target.Get();
    return nullptr;
}

std::vector<TrackAsset*> PlayableDirector::GetOutputTracks() const {
    TimelineAsset* a = asset_.Get();
    return a ? a->GetOutputTracks() : std::vector<TrackAsset*>{};
}

void PlayableDirector::Awake() {
    time_ = initialTime;
    if (playOnAwake && asset_) Play();
}

void PlayableDirector::OnEnable() {
    engine::Runtime::Current()->GetService<TimelineUpdater>().Add(this);
}

// Tolerates a missing runtime or updater, unlike OnEnable, as there is then nothing to leave.
void PlayableDirector::OnDisable() {
    if (engine::Runtime* rt = engine::Runtime::Current())
        if (auto* updater = rt->FindService<TimelineUpdater>()) updater->Remove(this);
}

// Tears down without raising the stopped event, which Stop would do.
void PlayableDirector::OnDestroy() {
    state_ = PlayState::Paused;
    KillGraph();
}

void PlayableDirector::Tick(double deltaTime) {
    if (state_ != PlayState::Playing || !graph_ || !graph_->IsValid() || graph_->Evaluating()) return;
    std::shared_ptr<PlayableGraph> g = graph_;
    EvaluateGraph(*g, deltaTime);
}

void PlayableDirector::EvaluateGraph(PlayableGraph& graph, double deltaTime) {
    std::shared_ptr<PlayableGraph> keep = graph.shared_from_this();
    // When paused, or given a graph that is no longer the current one, the run below happens at
    // the unchanged time with a zero step.
    const bool playing = state_ == PlayState::Playing && graph_.get() == &graph;
    double t = time_;
    double step = 0;
    bool ended = false;
    if (playing && deltaTime > 0) {
        t = time_ + deltaTime;
        step = deltaTime;
        const double end = graph.duration();
        // With a duration of 10, a time of 9.9 and a delta of 0.2, t is held at 10. Wrap mode None
        // also marks the run as ended; Hold keeps playing at 10.
        if (t >= end) {
            if (wrapMode == DirectorWrapMode::None) ended = true;
            t = end;
        }
    } else if (playing && deltaTime < 0) {
        // Playing backwards is not supported: a negative step is a jump back.
        t = std::max(0.0, time_ + deltaTime);
        graph.Seek(t);
    }
    // Stored before the run, so a SetTime made during it isn't overwritten and shows up as a
    // difference from t in the check below.
    time_ = t;
    graph.Run(t, step, EvaluationType::Playback);
    // A receiver that moved the time or stopped the director keeps its say.
    if (ended && graph_.get() == &graph && state_ == PlayState::Playing && time_ == t) Stop();
}

void PlayableDirector::BuildGraph() {
    TimelineAsset* asset = asset_.Get();
    if (!asset) return;
    // An owned asset is shared with the graph, so it outlives a change of asset made while that
    // graph is still running.
    std::shared_ptr<TimelineAsset> keep = ownedAsset_ && ownedAsset_.get() == asset ? ownedAsset_ : nullptr;
    graph_ = PlayableGraph::Build(*this, *asset, std::move(keep), time_);
}

void PlayableDirector::KillGraph() {
    if (!graph_) return;
    // Empties graph_ before calling Kill, so code reached from the teardown finds no graph and a
    // nested KillGraph returns at once.
    std::shared_ptr<PlayableGraph> g = std::move(graph_);
    graph_.reset();
    g->Kill();
}

}  // namespace timeline
