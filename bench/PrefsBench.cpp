// Cost of one preference change made durable: SetInt followed by Save on a real file (one
// transaction, WAL journal, synchronous commit).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/engine/PrefsStore.h"
#include "support/AllocCounter.h"

namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// `state.range(0)` other keys already in the store, so a save's cost can be seen not to grow
// with the store's size.
void BM_SetIntSave(benchmark::State& state) {
    TempDir dir;
    if (dir.path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto store = engine::PrefsStore::OpenFile(dir.path() / "prefs.sqlite");
    for (int64_t i = 0; i < state.range(0); ++i) store->SetString("key." + std::to_string(i), "some value");
    store->Save();

    int value = 0;
    uint64_t allocsBefore = bench::AllocationCount();
    for (auto _ : state) {
        store->SetInt("score", ++value);
        store->Save();
    }
    if (store->HasUnsavedChanges()) state.SkipWithError("save failed");
    state.counters["allocs/op"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - allocsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetIntSave)
    ->Arg(0)
    ->Arg(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()  // the time goes to waiting on the disk, not to the CPU
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
