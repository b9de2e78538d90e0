// Cost of one preference change made durable: SetInt followed by Save on a real file (one
// transaction, WAL journal, synchronous commit), against one bare data sync of a page on the
// same disk, measured in the same run: a save should cost little more than the sync it needs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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

using Clock = std::chrono::steady_clock;

double MedianMicros(std::vector<double>& samples) {
    if (samples.empty()) return 0;
    auto mid = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), mid, samples.end());
    return *mid;
}

// Median of rewriting one page of a file in `dir` and syncing its data: the least a durable
// save can cost there. Zero when the file cannot be made.
double BareSyncMicros(const fs::path& dir, int rounds) {
    const std::string file = (dir / "sync-probe").string();
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return 0;
    std::vector<char> page(4096, 'x');
    std::vector<double> samples;
    // The first write gives the file its size, so the measured syncs carry data only.
    bool ok =
        ::pwrite(fd, page.data(), page.size(), 0) == static_cast<ssize_t>(page.size()) && ::fsync(fd) == 0;
    for (int i = 0; ok && i < rounds; ++i) {
        page[0] = static_cast<char>('a' + i % 26);
        const auto start = Clock::now();
        ok = ::pwrite(fd, page.data(), page.size(), 0) == static_cast<ssize_t>(page.size()) &&
             ::fdatasync(fd) == 0;
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ::close(fd);
    ::unlink(file.c_str());
    return ok ? MedianMicros(samples) : 0;
}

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

    const double syncMicros = BareSyncMicros(dir.path(), 200);
    std::vector<double> saves;
    saves.reserve(1 << 16);
    int value = 0;
    uint64_t allocsBefore = bench::AllocationCount();
    for (auto _ : state) {
        const auto start = Clock::now();
        store->SetInt("score", ++value);
        store->Save();
        if (saves.size() < saves.capacity())
            saves.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    if (store->HasUnsavedChanges()) state.SkipWithError("save failed");
    const uint64_t allocs = bench::AllocationCount() - allocsBefore;
    const double saveMicros = MedianMicros(saves);
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["save_median_us"] = saveMicros;
    state.counters["sync_median_us"] = syncMicros;
    // How many bare syncs one save costs; the goal is at most 1.5.
    state.counters["save_per_sync"] = syncMicros > 0 ? saveMicros / syncMicros : 0;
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
