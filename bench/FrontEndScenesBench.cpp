// A steady frame of the lobby, and of the fail-recap scene while its replay plays the intro,
// over the game's own content.
//
//   bench_frontendscenes [--benchmark_filter=...]   (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "support/AllocCounter.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

namespace fs = std::filesystem;

constexpr float FRAME = 1.f / 60;

std::unique_ptr<engine::Runtime> BootLobby() {
    engine::RuntimeOptions o;
    o.contentDir = ContentDir();
    o.inMemoryPrefs = true;
    o.developmentMode = true;
    auto rt = std::make_unique<engine::Runtime>(o);
    platform::RegisterTypes(rt->Types());
    game::RegisterTypes(rt->Types());
    rt->Boot("Lobby");
    if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
    auto& data = game::ModelController::Instance().GameData();
    data.TryUpdateMaxCompletedLevelIndex(0);
    data.IncrementMaxUnlockedLevelIndex();
    // The lobby's start, its fade-in and the music's fade-out.
    for (int i = 0; i < 90; ++i) rt->Step(FRAME);
    return rt;
}

// Steps one frame per iteration, counting the heap allocations made inside.
void MeasureFrames(benchmark::State& state, engine::Runtime& rt) {
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        rt.Step(FRAME);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(std::max<int64_t>(frames, 1));
}

void BM_LobbySteadyFrame(benchmark::State& state) {
    auto rt = BootLobby();
    MeasureFrames(state, *rt);
}
BENCHMARK(BM_LobbySteadyFrame)->Unit(benchmark::kMicrosecond);

// The replay of the first level's first fail: frames of its intro, after the start screen.
void BM_FailRecapReplayFrame(benchmark::State& state) {
    auto rt = BootLobby();
    auto* transitions = engine::FindObjectOfType<game::SceneTransitionManager>();
    game::FailRecapScene::ShowScene(
        *transitions,
        {.levelIndex = 0, .stageIndex = 0, .showAdBeforePlayback = false, .completionAction = {}});
    game::FailRecapScene* scene = nullptr;
    for (int i = 0; i < 120 && !(scene && scene->PlaybackController()); ++i) {
        rt->Step(FRAME);
        scene = engine::FindObjectOfType<game::FailRecapScene>();
    }
    if (!scene || !scene->PlaybackController()) {
        state.SkipWithError("the fail recap did not start");
        return;
    }
    for (int i = 0; i < 30; ++i) rt->Step(FRAME);
    scene->StartPlayback();
    // The level window's move to its playback place.
    for (int i = 0; i < 70; ++i) rt->Step(FRAME);
    MeasureFrames(state, *rt);
    state.counters["phase"] = static_cast<double>(scene->PlaybackController()->Phase());
}
// Bounded so that every frame measured falls inside the intro still playing (at most 3 s).
BENCHMARK(BM_FailRecapReplayFrame)->Iterations(60)->Repetitions(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
