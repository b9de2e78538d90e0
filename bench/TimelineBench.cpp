// Cost of evaluating a level-sized timeline by one frame, and of building its graph.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/timeline/ActivationPlayableAsset.h"
#include "platform/timeline/ActivationTrack.h"
#include "platform/timeline/INotificationReceiver.h"
#include "platform/timeline/Playable.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/TemplateAsset.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineTypes.h"
#include "support/AllocCounter.h"

namespace {

// Tracks 0 to 3 are activation tracks, 4 to 7 are SumTracks with signals, and 8 to 19 are
// SumTracks without.
constexpr int TRACKS = 20;
constexpr int ACTIVATION_TRACKS = 4;
constexpr int CLIPS_PER_TRACK = 10;
constexpr int SIGNAL_TRACKS = 4;
constexpr double CLIP_LENGTH = 1.0;
constexpr double FRAME = 1.0 / 60.0;

// A clip template as the game's tracks carry them.
class BenchBehaviour : public timeline::PlayableBehaviour {
public:
    float level = 1;
    void Serialize(engine::Fields& f) { f("level", level); }
};

// SumMixer uses each weighted input's BenchBehaviour without a null check, so clips on a SumTrack
// have to be of this asset type.
class BenchAsset : public timeline::TemplateAsset<BenchBehaviour> {};

// Reads every input's weight, local time and behaviour each frame, as the game's mixers do.
class SumMixer : public timeline::PlayableBehaviour {
public:
    void ProcessFrame(timeline::Playable& playable, const timeline::FrameData&, engine::Object*) override {
        double sum = 0;
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            const float w = playable.GetInputWeight(i);
            // Inputs without weight are passed over before their behaviour is touched, so a frame
            // costs a scan of the track's ten inputs plus the work for those in play.
            if (w <= 0) continue;
            timeline::Playable& input = playable.GetInput(i);
            // For example, weight 0.5, level 1 and local time 0.2 in a 0.8 s clip add 0.5 * 1 *
            // 0.2 / 0.8 = 0.125.
            sum += w * input.GetBehaviour<BenchBehaviour>()->level * input.GetTime() / input.GetDuration();
        }
        // Keeps the compiler from dropping the sum, and with it the reads being measured.
        benchmark::DoNotOptimize(sum);
    }
};

class SumTrack : public timeline::TrackAsset {
public:
    std::unique_ptr<timeline::PlayableBehaviour> CreateTrackMixer(
        timeline::PlayableGraph&, engine::GameObject*, std::span<timeline::TimelineClip* const>) override {
        // The arguments are not needed, as the mixer finds its inputs through the playable passed
        // to ProcessFrame.
        return std::make_unique<SumMixer>();
    }
};

class CountingReceiver : public engine::Behaviour, public timeline::INotificationReceiver {
public:
    void OnNotify(const timeline::Notification&) override { ++heard; }
    long heard = 0;
};

// 20 tracks of 10 one-second clips each (200 clips) with quarter-second eases; four of them are
// activation tracks, four carry a signal per clip; every track is bound.
struct Scene {
    // The runtime comes first because the asset and the game objects are created in it. Play comes
    // last, once the tracks, clips, markers and bindings are in place.
    Scene() : runtime(Options()) {
        timeline::RegisterTypes(runtime.Types());
        asset = static_cast<timeline::TimelineAsset*>(
            runtime.Assets().Add("Bench/Timeline", std::make_unique<timeline::TimelineAsset>()));
        engine::GameObject* owner = engine::GameObject::Create("Director");
        receiver = owner->AddComponent<CountingReceiver>();
        director = owner->AddComponent<timeline::PlayableDirector>();
        // Timeline time moves only through Frame's own calls, as these benchmarks never step the
        // runtime.
        director->timeUpdateMode = timeline::DirectorUpdateMode::Manual;
        director->SetPlayableAsset(asset);
        for (int t = 0; t < TRACKS; ++t) {
            const bool activation = t < ACTIVATION_TRACKS;
            // The two branches give unrelated pointer types, so one is cast to the shared base to
            // let the conditional compile.
            timeline::TrackAsset* track =
                activation ? static_cast<timeline::TrackAsset*>(
                                 asset->CreateTrack<timeline::ActivationTrack>("A" + std::to_string(t)))
                           : asset->CreateTrack<SumTrack>("S" + std::to_string(t));
            for (int c = 0; c < CLIPS_PER_TRACK; ++c) {
                timeline::TimelineClip* clip = activation
                                                   ? track->CreateClip<timeline::ActivationPlayableAsset>()
                                                   : track->CreateClip<BenchAsset>();
                // Staggered per track so that clips enter and leave on different frames.
                clip->start = c * CLIP_LENGTH + 0.05 * t;
                // A clip lasts 0.8 s, 0.3 s of it between the eases, and leaves a 0.2 s gap before
                // the next on its track. Track 0 plays from 0 to 0.8 and again from 1.0; the last
                // clip of track 19 runs from 9.95 to 10.75.
                clip->duration = CLIP_LENGTH * 0.8;
                clip->easeInDuration = 0.25;
                clip->easeOutDuration = 0.25;
                if (!activation && t < ACTIVATION_TRACKS + SIGNAL_TRACKS)
                    track->markers.push_back({clip->start + 0.1, "cue", false, false});
            }
            engine::GameObject* target = engine::GameObject::Create("Target" + std::to_string(t));
            if (!activation) target->AddComponent<CountingReceiver>();
            director->SetGenericBinding(track, target);
        }
        director->Play();
    }
    // Static, because it is called in the initialiser of the first member, before the rest of the
    // Scene exists.
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.inMemoryPrefs = true;
        return o;
    }
    void Frame() {
        // The wrap is tested before the step, so the timeline is never evaluated at its end and
        // the director does not run out during a long measurement. A wrapping frame still
        // evaluates one step, from time 0. With a duration of 10.75 s that happens about every 645
        // frames.
        if (director->time() + FRAME >= asset->duration()) director->SetTime(0);
        director->playableGraph().Evaluate(FRAME);
    }

    // Declared first, so it is built before the pointers below are filled. They own nothing: the
    // asset was handed to the runtime's asset store, and the components belong to their game
    // object.
    engine::Runtime runtime;
    timeline::TimelineAsset* asset = nullptr;
    timeline::PlayableDirector* director = nullptr;
    CountingReceiver* receiver = nullptr;
};

void BM_TimelineEvaluateFrame(benchmark::State& state) {
    Scene scene;
    // Warm up over the whole timeline once: every clip entered and left, every signal fired.
    for (int i = 0; i < 800; ++i) scene.Frame();
    // Counting starts after 800 frames, or 13.3 s of timeline, which is beyond the last clip's end
    // at 10.75 s.
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) scene.Frame();
    const uint64_t allocations = bench::AllocationCount() - before;
    state.counters["clips"] = TRACKS * CLIPS_PER_TRACK;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TimelineEvaluateFrame);

void BM_TimelineRebuildGraph(benchmark::State& state) {
    Scene scene;
    // The Scene is built once outside the loop, so an iteration measures rebuilding the graph for
    // the same 20 tracks and 200 clips, without evaluating a frame through Frame().
    for (auto _ : state) scene.director->RebuildGraph();
    state.counters["clips"] = TRACKS * CLIPS_PER_TRACK;
}
BENCHMARK(BM_TimelineRebuildGraph);

}  // namespace

BENCHMARK_MAIN();
