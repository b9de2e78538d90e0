/*
 * Lets timeline tests observe playback through text lines and recorded frames instead of through
 * the engine's internals. TimelineTest creates the world, registers the probe and phase types, and
 * offers helpers that build timelines, clips and directors. Once a director plays, each track
 * creates its mixer, and the mixers and clip behaviours write to the ProbeLog of the current
 * runtime. PhaseMixer also passes its lines to a hook, so a test can act in the middle of an
 * evaluation. The log and the hook are runtime services, so both need a live world.
 */
#pragma once
// Shared pieces of the timeline tests: a world with the timeline types, a probe track whose mixer
// records what each evaluation hands it, a phase track shaped like the game's stage tracks, and a
// signal receiver that records what it hears.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/timeline/INotificationReceiver.h"
#include "platform/timeline/Playable.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/SignalEmitter.h"
#include "platform/timeline/TemplateAsset.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineTypes.h"
#include "platform/timeline/TrackAsset.h"
#include "tests/support/World.h"

namespace timeline_test {

// What the probes saw, kept per runtime so that every test starts empty.
struct ProbeLog {
    // One ProcessFrame call of one ProbeMixer. weights, localTimes and tags run in parallel, with
    // one entry per input of the mixer.
    struct Frame {
        std::string track;
        double time = 0;
        double deltaTime = 0;
        bool seekOccurred = false;
        timeline::EvaluationType type = timeline::EvaluationType::Playback;
        std::vector<float> weights;
        std::vector<double> localTimes;
        std::vector<std::string> tags;
        // The object handed to the mixer as its target; the log does not own it.
        engine::Object* target = nullptr;
    };
    std::vector<std::string> lines;
    std::vector<Frame> frames;

    // Uses the current runtime without a null check, so it may be called only while a world
    // exists.
    static ProbeLog& Get() { return engine::Runtime::Current()->GetService<ProbeLog>(); }
    // Hands over the lines and starts afresh, so a test can check one stage at a time; frames are
    // left alone. The clear is needed because a moved-from vector has no guaranteed content.
    std::vector<std::string> TakeLines() {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }
    // Searches from the back for the newest frame of a track. The reference points into frames, so
    // the next recorded frame may invalidate it: read it before evaluating again.
    const Frame& Last(const std::string& track) const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->track == track) return *it;
        // Fails the test without ending it, so a blank static frame is returned to keep the
        // reference valid.
        ADD_FAILURE() << "no frame of " << track;
        static const Frame none;
        return none;
    }
};

// Clip behaviour that logs when the playhead enters and leaves its clip. The tag is copied from
// the asset's template into each instance and identifies the clip in the log.
class ProbeBehaviour : public timeline::PlayableBehaviour {
public:
    std::string tag;
    void Serialize(engine::Fields& f) { f("tag", tag); }
    void OnBehaviourPlay(timeline::Playable&, const timeline::FrameData&) override {
        ProbeLog::Get().lines.push_back("enter " + tag);
    }
    void OnBehaviourPause(timeline::Playable&, const timeline::FrameData&) override {
        ProbeLog::Get().lines.push_back("leave " + tag);
    }
};

class ProbeAsset : public timeline::TemplateAsset<ProbeBehaviour> {};

// Records its inputs on each evaluation and logs the life of its graph as start, stop and destroy
// lines. It keeps its own copy of the track name.
class ProbeMixer : public timeline::PlayableBehaviour {
public:
    explicit ProbeMixer(std::string track) : track_(std::move(track)) {}
    void ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                      engine::Object* target) override {
        ProbeLog::Frame f;
        f.track = track_;
        f.time = playable.GetTime();
        f.deltaTime = info.deltaTime;
        f.seekOccurred = info.seekOccurred;
        f.type = info.evaluationType;
        f.target = target;
        // Inputs without weight are recorded too, so an index in the frame matches the index of
        // the clip.
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            f.weights.push_back(playable.GetInputWeight(i));
            f.localTimes.push_back(playable.GetInput(i).GetTime());
            auto* b = playable.GetInput(i).GetBehaviour<ProbeBehaviour>();
            // An input that carries some other behaviour gets "?", which keeps the three lists the
            // same length.
            f.tags.push_back(b ? b->tag : "?");
        }
        ProbeLog::Get().frames.push_back(std::move(f));
    }
    void OnGraphStart(timeline::Playable&) override { ProbeLog::Get().lines.push_back("start " + track_); }
    void OnGraphStop(timeline::Playable&) override { ProbeLog::Get().lines.push_back("stop " + track_); }
    void OnPlayableDestroy(timeline::Playable&) override {
        ProbeLog::Get().lines.push_back("destroy " + track_);
    }

private:
    std::string track_;
};

class ProbeTrack : public timeline::TrackAsset {
public:
    // Logs the clips it was given, such as "mixer Added 0-1" for one clip from 0 to 1. A new line
    // appears whenever a graph is built, so tests can count on it to detect a rebuild.
    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(
        timeline::PlayableGraph&, engine::GameObject*,
        std::span<timeline::TimelineClip* const> clips) override {
        std::string line = "mixer " + name();
        for (auto* c : clips) line += fmt::format(" {}-{}", c->start, c->end());
        ProbeLog::Get().lines.push_back(line);
        return std::make_unique<ProbeMixer>(name());
    }
};

// Shaped like the game's stage tracks: a phase starts on the first input with weight, ends when
// its weight drops to 0 (one change per evaluation), and a graph stop ends the current phase.
class PhaseBehaviour : public timeline::PlayableBehaviour {
public:
    std::string phase;
    void Serialize(engine::Fields& f) { f("phase", phase); }
};

class PhaseAsset : public timeline::TemplateAsset<PhaseBehaviour> {};

class PhaseMixer : public timeline::PlayableBehaviour {
public:
    // Makes at most one change per call. If the weight moves from the first clip to the second
    // within one step, that evaluation logs only the end of the first phase, and the next one logs
    // the beginning of the second.
    void ProcessFrame(timeline::Playable& playable, const timeline::FrameData&, engine::Object*) override {
        if (current_ < 0) {
            for (int i = 0; i < playable.GetInputCount(); ++i)
                if (playable.GetInputWeight(i) > 0) {
                    // The state is set before Say, because the hook may stop the graph and
                    // OnGraphStop must then find the phase that has just begun.
                    current_ = i;
                    name_ = playable.GetInput(i).GetBehaviour<PhaseBehaviour>()->phase;
                    Say("begin " + name_);
                    return;
                }
            return;
        }
        if (engine::Mathf::Approximately(playable.GetInputWeight(current_), 0.f)) {
            // Say runs test code while current_ still marks this phase, so the ended name is
            // copied out first.
            const std::string ended = name_;
            Say("end " + ended);
            current_ = -1;
        }
    }
    // Does nothing outside play mode or without a current phase. current_ is cleared before Say,
    // so a hook that stops the graph again does not end the phase twice.
    void OnGraphStop(timeline::Playable& playable) override {
        if (!playable.GetGraph().IsPlayMode() || current_ < 0) return;
        current_ = -1;
        Say("end " + name_ + " (graph stop)");
    }

private:
    // Defined further down, since it needs PhaseHooks to be complete.
    void Say(const std::string& line);
    // Index of the input whose phase is running, or -1 when there is none.
    int current_ = -1;
    // Kept from the beginning of the phase, so that ending it does not have to read the input
    // again.
    std::string name_;
};

class PhaseTrack : public timeline::TrackAsset {
public:
    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(
        timeline::PlayableGraph&, engine::GameObject*, std::span<timeline::TimelineClip* const>) override {
        return std::make_unique<PhaseMixer>();
    }
};

// Called from inside the phase mixer, so tests can react to a phase change as the game does.
struct PhaseHooks {
    // Empty unless a test sets it, and checked before each call.
    std::function<void(const std::string&)> onLine;
    static PhaseHooks& Get() { return engine::Runtime::Current()->GetService<PhaseHooks>(); }
};

inline void PhaseMixer::Say(const std::string& line) {
    // Logged before the hook runs, so the hook finds its own line already in the log, and lines it
    // causes come after.
    ProbeLog::Get().lines.push_back(line);
    if (auto& hook = PhaseHooks::Get().onLine) hook(line);
}

// Records "<signal name>@<time> <track or (timeline)>".
class RecordingReceiver : public engine::Behaviour, public timeline::INotificationReceiver {
public:
    std::vector<std::string> heard;
    std::function<void(const timeline::Notification&)> onNotify;
    void OnNotify(const timeline::Notification& n) override {
        // A notification without a track comes from a marker on the timeline itself. It is
        // recorded before the callback, so onNotify already sees it in heard.
        heard.push_back(
            fmt::format("{}@{} {}", n.signal.name, n.signal.time, n.track ? n.track->name() : "(timeline)"));
        if (onNotify) onNotify(n);
    }
};

inline test::WorldOptions TimelineContent() {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("timeline");
    return o;
}

// The strings are the type names that content files use, so renaming one breaks the JSON that
// refers to it.
inline void RegisterTestTypes(engine::TypeRegistry& types) {
    timeline::RegisterTypes(types);
    timeline::RegisterTrackType<ProbeTrack>(types, "ProbeTrack");
    timeline::RegisterClipAsset<ProbeAsset>(types, "ProbeAsset");
    timeline::RegisterTrackType<PhaseTrack>(types, "PhaseTrack");
    timeline::RegisterClipAsset<PhaseAsset>(types, "PhaseAsset");
}

class TimelineTest : public ::testing::Test {
protected:
    // The world comes first because the type registry belongs to its runtime; content can be
    // loaded only once the types are known.
    TimelineTest() : world(TimelineContent()) { RegisterTestTypes(world.rt().Types()); }

    // A code-made timeline, kept by the resources like a loaded one.
    timeline::TimelineAsset* NewTimeline(const std::string& name = "Test") {
        // The resources own the timeline and the caller gets a plain pointer. Add returns the base
        // asset type, hence the cast.
        auto* a = world.rt().Assets().Add("Test/" + name, std::make_unique<timeline::TimelineAsset>());
        return static_cast<timeline::TimelineAsset*>(a);
    }
    // Replaces the start and duration that CreateClip chose. The tag serves as display name and as
    // the probe's template tag, so it shows up in recorded frames.
    static timeline::TimelineClip* AddClip(timeline::TrackAsset* track, double start, double duration,
                                           const std::string& tag) {
        timeline::TimelineClip* c = track->CreateClip<ProbeAsset>();
        c->start = start;
        c->duration = duration;
        c->displayName = tag;
        c->GetAsset<ProbeAsset>()->templateData.tag = tag;
        return c;
    }
    static timeline::TimelineClip* AddPhase(timeline::TrackAsset* track, double start, double duration,
                                            const std::string& phase) {
        timeline::TimelineClip* c = track->CreateClip<PhaseAsset>();
        c->start = start;
        c->duration = duration;
        c->GetAsset<PhaseAsset>()->templateData.phase = phase;
        return c;
    }
    // Manual mode is the default, so time moves only through Evaluate and tests control each step.
    // The director is returned with its asset set but not yet playing.
    timeline::PlayableDirector* NewDirector(
        timeline::TimelineAsset* asset,
        timeline::DirectorUpdateMode mode = timeline::DirectorUpdateMode::Manual,
        const std::string& name = "Director") {
        auto* d = engine::GameObject::Create(name)->AddComponent<timeline::PlayableDirector>();
        d->timeUpdateMode = mode;
        d->SetPlayableAsset(asset);
        return d;
    }
    ProbeLog& Log() { return ProbeLog::Get(); }

    test::World world;
};

}  // namespace timeline_test
