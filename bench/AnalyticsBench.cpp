// The kit's analytics service: one level event through every sink (Firebase with the journal,
// the platform client, the attribution SDK), and 10,000 events queued before the kit is
// initialized, then handled in one go.
#include <benchmark/benchmark.h>

#include <memory>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Analytics/AnalyticsService.h"
#include "kit/Runtime/Services/Analytics/Events/LevelStartEvent.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Runtime.h"
#include "support/AllocCounter.h"

namespace {

// No content: the kit reads no build settings, so the attribution SDK stays unstarted and
// reports itself enabled, and every sink runs.
engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.inMemoryPrefs = true;
    return o;
}

// A runtime with the kit's analytics up: Firebase ready, the platform client started.
std::shared_ptr<kit::AnalyticsService> MakeService(engine::Runtime& rt) {
    platform::RegisterTypes(rt.Types());
    kit::Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>());
    kit::FirebaseEventBuilder::SetFirebaseReady(true);
    kit::Plinquo::SetCurrentState(kit::Plinquo::State::Initialized);
    kit::Plinquo::Client().plinquoSavePath = (rt.DataDir() / "PlinquoSettings.json").string();
    return std::make_shared<kit::AnalyticsService>(std::vector<kit::CpaEvent>{}, "cfg-2", "cfg-1");
}

void BM_TrackLevelEventThroughEverySink(benchmark::State& state) {
    engine::Runtime rt(Options());
    auto service = MakeService(rt);
    kit::Ombrakit::MarkInitialized();
    service->TrackEvent(kit::LevelStartEvent(1));  // runs the start-up queue
    int level = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) service->TrackEvent(kit::LevelStartEvent(++level % 50));
    state.counters["allocs_per_event"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TrackLevelEventThroughEverySink)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Queue10000ThenDrain(benchmark::State& state) {
    constexpr int EVENTS = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<engine::Runtime>(Options());
        auto service = MakeService(*rt);
        state.ResumeTiming();
        for (int i = 0; i < EVENTS; ++i) service->TrackEvent(kit::LevelStartEvent(i % 50));
        kit::Ombrakit::MarkInitialized();
        service->TrackEvent(kit::LevelStartEvent(0));
        state.PauseTiming();
        if (service->PendingCount() != 0) state.SkipWithError("the queue did not drain");
        service.reset();
        rt.reset();
        state.ResumeTiming();
    }
    state.counters["events"] = EVENTS;
}
BENCHMARK(BM_Queue10000ThenDrain)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
