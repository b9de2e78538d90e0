// The story level's per-frame timeline cost and its load cost, on the largest sample story level
// (the one whose timeline has the most clips): one steady frame of LevelPlaybackDirector::Update
// inside its longest phase, the director's construction (graph build and stage registry), and the
// registry alone from the built graph.
//
//   bench_level [--benchmark_filter=...]     (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Common/Levels/LevelConfiguration.h"
#include "game/GameTypes.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/Levels/LevelAssetRef.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"
#include "game/Timeline/LevelStageRegistryProducer.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TrackAsset.h"
#include "support/AllocCounter.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

namespace fs = std::filesystem;

// A runtime over the game's content with the model root built, removed with its data folder.
struct Game {
    fs::path dir;
    std::unique_ptr<engine::Runtime> rt;
    Game() {
        std::string tmpl = (fs::temp_directory_path() / "zb-bench-level-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        dir = tmpl;
        engine::RuntimeOptions o;
        o.contentDir = ContentDir();
        o.dataDir = dir;
        o.developmentMode = true;
        rt = std::make_unique<engine::Runtime>(o);
        platform::RegisterTypes(rt->Types());
        game::RegisterTypes(rt->Types());
        game::ModelController::Initialize();
    }
    ~Game() {
        rt.reset();
        fs::remove_all(dir);
    }

    // The story level template whose timeline has the most clips.
    engine::Prefab* LargestLevel() {
        engine::Prefab* best = nullptr;
        size_t bestClips = 0;
        for (auto& level : game::BuildLevelIndex::Instance().Levels()) {
            engine::Prefab* prefab = level->LevelPrefab().TryLoadResourceObject();
            auto* config = prefab->Root()->GetComponent<game::LevelConfiguration>();
            size_t clips = 0;
            for (timeline::TrackAsset* track : config->playableDirector->playableAsset()->GetOutputTracks())
                clips += track->GetClips().size();
            if (clips > bestClips) {
                bestClips = clips;
                best = prefab;
            }
        }
        return best;
    }
};

void BM_LevelPlaybackDirectorUpdate(benchmark::State& state) {
    Game g;
    engine::GameObject* root = engine::Instantiate(g.LargestLevel()->Root());
    auto* config = root->GetComponent<game::LevelConfiguration>();
    game::LevelPlaybackDirector director(*config);
    // The longest phase: frames inside it cross no clip edge.
    game::StagePhaseDef longest;
    double longestDuration = 0;
    for (const auto& stage : director.LevelStageRegistry().Stages())
        if (stage.introPhase->Duration() > longestDuration) {
            longestDuration = stage.introPhase->Duration();
            longest = game::StagePhaseDef(stage.stageIndex, game::StagePhaseType::StageIntro);
        }
    const double start = director.LevelStageRegistry().FindStagePhaseInfo(longest).startTime;
    const float dt = 1.f / 60.f;
    director.JumpTo(longest, 0.5);
    director.Play();
    for (int i = 0; i < 10; ++i) director.Update(dt);
    uint64_t allocations = 0;
    for (auto _ : state) {
        if (director.PlayableDirector().time() > start + longestDuration - 0.5) {
            state.PauseTiming();
            director.PlayableDirector().SetTime(start + 0.5);
            director.Update(0);
            state.ResumeTiming();
        }
        const uint64_t before = bench::AllocationCount();
        director.Update(dt);
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    engine::DestroyImmediate(root);
}
BENCHMARK(BM_LevelPlaybackDirectorUpdate)->Unit(benchmark::kMicrosecond);

void BM_LevelPlaybackDirectorBuild(benchmark::State& state) {
    Game g;
    engine::Prefab* prefab = g.LargestLevel();
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* root = engine::Instantiate(prefab->Root());
        auto* config = root->GetComponent<game::LevelConfiguration>();
        // The sound swap built a graph already; timing the director's own build of it.
        config->PlayableDirector()->Stop();
        state.ResumeTiming();
        {
            game::LevelPlaybackDirector director(*config);
            benchmark::DoNotOptimize(director.LevelStageRegistry().Stages().size());
            state.PauseTiming();
        }
        engine::DestroyImmediate(root);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelPlaybackDirectorBuild)->Unit(benchmark::kMicrosecond);

void BM_LevelStageRegistryFromGraph(benchmark::State& state) {
    Game g;
    engine::GameObject* root = engine::Instantiate(g.LargestLevel()->Root());
    auto* config = root->GetComponent<game::LevelConfiguration>();
    game::LevelPlaybackDirector director(*config);
    for (auto _ : state) {
        game::LevelStageRegistry registry = game::LevelStageRegistryProducer::ProduceFromPlayableGraph(
            director.PlayableDirector().playableGraph());
        benchmark::DoNotOptimize(registry.Stages().data());
    }
    engine::DestroyImmediate(root);
}
BENCHMARK(BM_LevelStageRegistryFromGraph)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
