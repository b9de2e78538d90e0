/*
 * Turns a timeline asset into a tree of playables and runs it frame by frame for one director.
 * Build creates the nodes, the outputs and a sorted copy of the markers; Run starts the behaviours
 * once and hands each frame to RunFrame. Seek and FireSignals share cursor_ and the per-marker
 * flags to decide which signals are due, and Deliver passes those to receivers. A callback may end
 * the graph in mid-frame, so Kill just sets dead_ while depth_ is above zero, the frame code
 * checks dead_ after its callbacks, and Teardown runs when the outermost Run unwinds.
 */
#include "platform/timeline/PlayableGraph.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/timeline/INotificationReceiver.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelinePlayable.h"
#include "platform/timeline/TimelineTypes.h"

namespace timeline {

PlayableGraph::PlayableGraph(PlayableDirector* director) : director_(director) {}

// Sends no stop or destroy notification; those come from Kill. Members go in reverse order, so
// nodes_ is gone before keepAsset_ releases the asset that the clip and track pointers lead into.
PlayableGraph::~PlayableGraph() = default;

// The address check tells this graph from a newer one: after a rebuild the director may be playing
// while this graph is no longer its current one.
bool PlayableGraph::IsPlaying() const {
    PlayableDirector* d = director_.Get();
    return IsValid() && d && d->state() == PlayState::Playing && &d->playableGraph() == this;
}

Playable& PlayableGraph::GetRootPlayable(int index) const {
    if (index != 0 || !IsValid()) throw engine::ArgumentOutOfRangeException("index");
    return *root_;
}

TrackAsset* PlayableGraph::GetOutputTrack(int index) const {
    if (index < 0 || index >= GetOutputCount()) throw engine::ArgumentOutOfRangeException("index");
    return outputs_[static_cast<size_t>(index)].track;
}

// Outputs are kept after Kill, so unlike GetRootPlayable this still answers on a stopped graph.
engine::Object* PlayableGraph::GetOutputTarget(int index) const {
    if (index < 0 || index >= GetOutputCount()) throw engine::ArgumentOutOfRangeException("index");
    return outputs_[static_cast<size_t>(index)].target.Get();
}

std::string PlayableGraph::ToString() const {
    if (!IsValid()) return fmt::format("PlayableGraph \"{}\" (invalid)", name_);
    std::string out = fmt::format("PlayableGraph \"{}\": {} [", name_, root_->GetPlayableTypeName());
    for (size_t i = 0; i < outputs_.size(); ++i) {
        const Output& o = outputs_[i];
        out += fmt::format("{}{} ({}): {}, {} inputs", i ? "; " : "", o.track->name(), o.track->TypeName(),
                           o.mixer->GetPlayableTypeName(), o.mixer->GetInputCount());
    }
    return out + "]";
}

// Time and wrap mode belong to the director, so the work goes through it and not straight to Run.
// A call from inside one of this graph's own callbacks is dropped, because RunFrame is still using
// the weights and markers.
void PlayableGraph::Evaluate(double deltaTime) {
    if (!IsValid()) return;
    PlayableDirector* d = director_.Get();
    if (!d) return;
    if (Evaluating()) {
        engine::Debug::LogWarning(fmt::format(
            "PlayableGraph \"{}\" is already being evaluated; the nested evaluation is skipped.", name_));
        return;
    }
    d->EvaluateGraph(*this, deltaTime);
}

// Nodes sit behind unique_ptr, so the raw pointers in root_, inputs_ and outputs_ stay valid while
// nodes_ grows. The order of adding is also the order of OnPlayableCreate, OnGraphStart and
// OnPlayableDestroy.
Playable* PlayableGraph::AddNode(std::unique_ptr<PlayableBehaviour> behaviour) {
    nodes_.push_back(std::make_unique<Playable>(*this, std::move(behaviour)));
    return nodes_.back().get();
}

// Tracks muted at this moment get no nodes, no output and no markers, so unmuting one takes a new
// graph to show. Markers are copied by value; later edits to the asset's markers do not reach a
// built graph.
std::shared_ptr<PlayableGraph> PlayableGraph::Build(PlayableDirector& director, TimelineAsset& asset,
                                                    std::shared_ptr<TimelineAsset> keepAsset, double time) {
    std::shared_ptr<PlayableGraph> g(new PlayableGraph(&director));
    g->keepAsset_ = std::move(keepAsset);
    g->name_ = asset.name();
    g->duration_ = asset.duration();
    engine::GameObject* owner = director.gameObject();

    g->root_ = g->AddNode(std::make_unique<TimelinePlayable>());
    g->root_->time_ = time;
    g->root_->duration_ = g->duration_;

    // Refilled for each track, so the span a track gets in CreateTrackMixer holds its clips just
    // for that call.
    std::vector<TimelineClip*> clips;
    for (TrackAsset* track : asset.GetOutputTracks()) {
        if (track->IsMutedInHierarchy()) continue;
        clips.clear();
        for (auto& c : track->GetClips()) clips.push_back(c.get());
        Playable* mixer = g->AddNode(track->CreateTrackMixer(*g, owner, clips));
        mixer->track_ = track;
        mixer->time_ = time;
        mixer->duration_ = g->duration_;
        // Input i and weight i must stay in step, as RunFrame addresses both by one index. Weights
        // are 0 until the first frame sets them.
        for (TimelineClip* clip : clips) {
            Playable* input = g->AddNode(clip->asset ? clip->asset->CreatePlayable(*g, owner) : nullptr);
            input->clip_ = clip;
            input->track_ = track;
            input->time_ = clip->clipIn;
            input->duration_ = clip->duration;
            mixer->inputs_.push_back(input);
            mixer->weights_.push_back(0.f);
        }
        g->root_->inputs_.push_back(mixer);
        g->root_->weights_.push_back(1.f);
        // Taken before the push, so it is the index the new output receives; Deliver finds the
        // marker's target with it.
        const int index = static_cast<int>(g->outputs_.size());
        g->outputs_.push_back({track, mixer, engine::Ref<engine::Object>(director.GetGenericBinding(track))});
        for (auto& m : track->markers) g->markers_.push_back({m, track, index, false, false});
    }
    for (auto& m : asset.markers) g->markers_.push_back({m, nullptr, -1, false, false});
    // FireSignals needs time order for its binary search and its early break. A stable sort keeps
    // track order among equal times, with the timeline's own markers last.
    std::stable_sort(g->markers_.begin(), g->markers_.end(),
                     [](const Marker& a, const Marker& b) { return a.signal.time < b.signal.time; });
    g->built_ = true;
    for (auto& node : g->nodes_) node->behaviour_->OnPlayableCreate(*node);
    // Creation at a time counts as a jump there: retroactive signals behind it are still due.
    g->Seek(time);
    // Seek raised the jump flag too; without this the first frame would be reported to behaviours
    // as a seek.
    g->seekOccurred_ = false;
    return g;
}

void PlayableGraph::Start() {
    if (started_ || dead_) return;
    // Set before the callbacks, so that Teardown sends OnGraphStop even when one of them kills the
    // graph.
    started_ = true;
    for (auto& node : nodes_) {
        node->behaviour_->OnGraphStart(*node);
        if (dead_) return;
    }
}

void PlayableGraph::Run(double time, double deltaTime, EvaluationType type) {
    if (!IsValid()) return;
    // Callbacks may drop the director's hold on this graph, or destroy the director.
    std::shared_ptr<PlayableGraph> keep = shared_from_this();
    // While depth_ is above zero Kill leaves the teardown to this method, so nodes are not told of
    // their destruction in the middle of a loop over them.
    ++depth_;
    try {
        Start();
        if (!dead_) RunFrame(time, deltaTime, type);
    } catch (...) {
        // Teardown logs its errors here, so that the exception already in flight is the one the
        // caller gets.
        if (--depth_ == 0 && dead_) Teardown(true);
        throw;
    }
    if (--depth_ == 0 && dead_) Teardown(false);
}

// Works in three passes: weights, local times and play/pause calls for all outputs, then signals,
// then ProcessFrame. Mixers therefore see final weights, and signal receivers act before the frame
// is applied.
void PlayableGraph::RunFrame(double time, double deltaTime, EvaluationType type) {
    FrameData info;
    info.deltaTime = deltaTime;
    info.evaluationType = type;
    info.seekOccurred = seekOccurred_;
    // Cleared before any callback, so a seek made during this frame is reported with the next one.
    seekOccurred_ = false;

    root_->time_ = time;
    for (Output& o : outputs_) {
        Playable& mixer = *o.mixer;
        mixer.time_ = time;
        for (size_t i = 0; i < mixer.inputs_.size(); ++i) {
            Playable& input = *mixer.inputs_[i];
            const TimelineClip& clip = *input.clip_;
            const bool inside = clip.Contains(time);
            const float weight = inside ? clip.EvaluateWeight(time) : 0.f;
            mixer.weights_[i] = weight;
            if (inside) {
                input.time_ = clip.ToLocalTime(time);
                if (!input.active_) {
                    // Marked active before the call: if OnBehaviourPlay kills the graph, Teardown
                    // still sends the matching OnBehaviourPause. The pause branch clears the flag
                    // first, which prevents a second pause.
                    input.active_ = true;
                    FrameData clipInfo = info;
                    clipInfo.weight = weight;
                    input.behaviour_->OnBehaviourPlay(input, clipInfo);
                    if (dead_) return;
                }
            } else if (input.active_) {
                input.active_ = false;
                // Leaving forward holds the clip's end; leaving backward keeps the last local time.
                if (time >= clip.start) input.time_ = clip.ToLocalTime(std::min(time, clip.end()));
                FrameData clipInfo = info;
                clipInfo.weight = 0.f;
                input.behaviour_->OnBehaviourPause(input, clipInfo);
                if (dead_) return;
            }
        }
    }

    // Other evaluation types leave cursor_ alone, so signals they pass over remain due for the
    // next playback evaluation unless a Seek intervenes.
    if (type == EvaluationType::Playback) {
        FireSignals(time);
        if (dead_) return;
    }

    for (Output& o : outputs_) {
        engine::Object* target = o.target.Get();
        Playable& mixer = *o.mixer;
        for (size_t i = 0; i < mixer.inputs_.size(); ++i) {
            Playable& input = *mixer.inputs_[i];
            if (!input.active_) continue;
            FrameData clipInfo = info;
            clipInfo.weight = mixer.weights_[i];
            input.behaviour_->ProcessFrame(input, clipInfo, target);
            if (dead_) return;
        }
        mixer.behaviour_->ProcessFrame(mixer, info, target);
        if (dead_) return;
    }
}

// Markers at or after the new time are re-armed, except fired emitOnce ones, and lose a pending
// retroactive firing. Unfired retroactive markers before it become pending. With retroactive
// markers at 1 and 3, neither fired, Seek(2) makes the one at 1 pending and leaves the one at 3 to
// normal playback. retroPending_ must equal the number of flags set.
void PlayableGraph::Seek(double time) {
    for (Marker& m : markers_) {
        if (m.signal.time >= time) {
            if (m.fired && !m.signal.emitOnce) m.fired = false;
            if (m.retroPending) {
                m.retroPending = false;
                --retroPending_;
            }
        } else if (!m.fired && m.signal.retroactive && !m.retroPending) {
            m.retroPending = true;
            ++retroPending_;
        }
    }
    cursor_ = time;
    ++seekCount_;
    seekOccurred_ = true;
}

// Fires unfired markers from the old cursor up to and including now, plus pending ones. The lower
// bound is inclusive so that a marker exactly at a seek target still fires; the fired flag stops
// it from firing again in the next pass.
void PlayableGraph::FireSignals(double now) {
    if (now < cursor_) {
        // Moved back without a direct time change (a hold at the end): same as a jump.
        Seek(now);
        return;
    }
    const double from = cursor_;
    cursor_ = now;
    if (markers_.empty()) return;
    size_t i = 0;
    // Pending markers lie before the cursor, so the binary search may be used just when there are
    // none; otherwise the scan starts at the first marker.
    if (retroPending_ == 0) {
        i = static_cast<size_t>(
            std::lower_bound(markers_.begin(), markers_.end(), from,
                             [](const Marker& m, double t) { return m.signal.time < t; }) -
            markers_.begin());
    }
    // Compared after each delivery: a Seek made by a receiver changes the count, and going on
    // would use an outdated from and now.
    const unsigned seeks = seekCount_;
    for (; i < markers_.size(); ++i) {
        Marker& m = markers_[i];
        if (m.signal.time > now) break;
        if (m.fired) continue;
        if (!m.retroPending && m.signal.time < from) continue;
        // Marked before delivery, so a signal that finds no receiver, or whose receiver throws,
        // still counts as fired.
        m.fired = true;
        if (m.retroPending) {
            m.retroPending = false;
            --retroPending_;
        }
        Deliver(m);
        // A receiver that stops the graph or moves the time ends this pass.
        if (dead_ || seekCount_ != seeks) return;
    }
}

// Track markers go to the object bound to their output, the timeline's own to the director's
// object. With no object the signal is dropped.
void PlayableGraph::Deliver(const Marker& marker) {
    PlayableDirector* director = director_.Get();
    if (!director) return;
    engine::GameObject* go = marker.output < 0
                                 ? director->gameObject()
                                 : GameObjectOf(outputs_[static_cast<size_t>(marker.output)].target.Get());
    if (!go) return;
    // A receiver may destroy the notified object or the director, so both are held by Ref and
    // tested before each step; the component count is read anew for the same reason.
    engine::Ref<engine::GameObject> target(go);
    engine::Ref<PlayableDirector> origin(director);
    const Notification notification{marker.signal, *director, marker.track};
    // By index: a receiver may add components while being notified.
    for (size_t k = 0; target && origin && k < target->Components().size(); ++k) {
        engine::Component* c = target->Components()[k].get();
        if (!c || c->IsDestroying()) continue;
        if (auto* receiver = dynamic_cast<INotificationReceiver*>(c)) {
            receiver->OnNotify(notification);
            if (dead_) return;
        }
    }
}

// Changes the output in place, so the next frame uses the new object without a rebuild. A muted
// track has no output and nothing happens here.
void PlayableGraph::SetTarget(const TrackAsset* track, engine::Object* target) {
    for (Output& o : outputs_)
        if (o.track == track) o.target = target;
}

void PlayableGraph::Kill() {
    if (dead_) return;
    dead_ = true;
    if (!Evaluating()) Teardown(false);
}

// Runs once. Started graphs first pause their active clips and send OnGraphStop track by track,
// root last; then every node gets OnPlayableDestroy, also in a graph that never started.
void PlayableGraph::Teardown(bool logErrors) {
    if (tornDown_) return;
    tornDown_ = true;
    std::shared_ptr<PlayableGraph> keep = shared_from_this();
    // Every behaviour hears the stop even when one of them throws; the first error goes on.
    std::exception_ptr first;
    auto call = [&](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            if (logErrors)
                engine::Debug::LogException(e);
            else if (!first)
                first = std::current_exception();
        } catch (...) {
            if (!logErrors && !first) first = std::current_exception();
        }
    };
    FrameData info;
    info.evaluationType = EvaluationType::Evaluate;
    if (started_) {
        for (Output& o : outputs_) {
            Playable& mixer = *o.mixer;
            for (Playable* input : mixer.inputs_) {
                if (!input->active_) continue;
                input->active_ = false;
                call([&] { input->behaviour_->OnBehaviourPause(*input, info); });
            }
            call([&] { mixer.behaviour_->OnGraphStop(mixer); });
            for (Playable* input : mixer.inputs_) call([&] { input->behaviour_->OnGraphStop(*input); });
        }
        call([&] { root_->behaviour_->OnGraphStop(*root_); });
    }
    for (auto& node : nodes_) call([&] { node->behaviour_->OnPlayableDestroy(*node); });
    // Thrown after all nodes were notified; first stays empty when errors are logged.
    if (first) std::rethrow_exception(first);
}

}  // namespace timeline
