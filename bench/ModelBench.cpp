// Start-up cost of the game-state root over the sample content, and the cost of one persisted
// value's set-and-save on the SQLite store.
//
//   bench_model [--benchmark_filter=...]     (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Core/Prefs/PlayerPrefsIntValue.h"
#include "game/GameTypes.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "support/AllocCounter.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

namespace fs = std::filesystem;

fs::path MakeTempDir(const char* stem) {
    std::string tmpl = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

std::unique_ptr<engine::Runtime> MakeRuntime(const fs::path& dataDir) {
    engine::RuntimeOptions o;
    o.contentDir = ContentDir();
    o.dataDir = dataDir;
    o.developmentMode = true;  // the configuration's code defaults
    auto rt = std::make_unique<engine::Runtime>(o);
    platform::RegisterTypes(rt->Types());
    game::RegisterTypes(rt->Types());
    return rt;
}

// A store as a player leaves it after some levels, already at the current data version.
fs::path PrepareMigratedStore() {
    const fs::path dir = MakeTempDir("zb-bench-migrated");
    auto rt = MakeRuntime(dir);
    game::ModelController::Initialize();
    auto& root = game::ModelController::Instance();
    for (int i = 0; i < 8; ++i) {
        root.GameData().SetCurrentLevelIndex(i + 1, true);
        root.GameData().TryUpdateMaxCompletedLevelIndex(i);
        root.FailRecapModel().SetFailWatched(i, 0);
    }
    root.GameData().AddSoftCcy(1200);
    rt->Prefs().Save();
    return dir;
}

// Builds the root in a fresh runtime over a copy of `store` (none: an empty store) per iteration;
// only Initialize is timed.
void RunStartup(benchmark::State& state, const fs::path* store) {
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = MakeTempDir("zb-bench-start");
        if (store) fs::copy(*store, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        auto rt = MakeRuntime(dir);
        const uint64_t before = bench::AllocationCount();
        state.ResumeTiming();

        game::ModelController::Initialize();

        state.PauseTiming();
        allocations += bench::AllocationCount() - before;
        if (game::ModelController::Instance().GameData().GetCurrentLevelIndex() < 0)
            state.SkipWithError("bad state");
        rt.reset();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}

void BM_ModelStartup_EmptyStore(benchmark::State& state) {
    RunStartup(state, nullptr);
}
BENCHMARK(BM_ModelStartup_EmptyStore)->Unit(benchmark::kMillisecond);

void BM_ModelStartup_MigratedStore(benchmark::State& state) {
    struct Store {
        fs::path dir = PrepareMigratedStore();
        ~Store() { fs::remove_all(dir); }
    };
    static const Store store;
    RunStartup(state, &store.dir);
}
BENCHMARK(BM_ModelStartup_MigratedStore)->Unit(benchmark::kMillisecond);

// One changing set of a persisted int: the store write and its one-transaction save.
void BM_PersistedValueSetAndSave(benchmark::State& state) {
    const fs::path dir = MakeTempDir("zb-bench-prefs");
    {
        auto rt = MakeRuntime(dir);
        game::PlayerPrefsIntValue value("Bench.Value", 0);
        int next = 1;
        const uint64_t before = bench::AllocationCount();
        for (auto _ : state) benchmark::DoNotOptimize(value.SetValue(next++));
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / state.iterations());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PersistedValueSetAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
