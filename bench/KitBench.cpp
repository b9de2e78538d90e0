// The kit's boot, in frames and simulated seconds from the first frame to Initialized, and one
// dispatcher drain of 1,000 queued actions.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Threading/OmbrakitMainThreadDispatcher.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.contentDir = ContentDir();
    o.inMemoryPrefs = true;
    o.echoLog = std::getenv("ZB_BENCH_LOG") != nullptr;
    return o;
}

void BM_BootToInitialized(benchmark::State& state) {
    constexpr float DT = 1.f / 60.f;
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        engine::Runtime rt(Options());
        platform::RegisterTypes(rt.Types());
        engine::GameObject::Create("Ombrakit")->AddComponent<kit::Ombrakit>();
        const int64_t first = rt.FrameCount();
        while (!kit::Ombrakit::Initialized() && rt.FrameCount() - first < 10000) rt.Step(DT);
        if (!kit::Ombrakit::Initialized()) {
            state.SkipWithError("the boot did not finish");
            break;
        }
        frames = rt.FrameCount() - first;
        seconds = static_cast<double>(frames) * DT;
    }
    // Each step waits one frame, except the platform client and the ads start-up, which answer
    // at once here: the boot needs no more frames than its waits.
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["sim_seconds"] = seconds;
}
BENCHMARK(BM_BootToInitialized)->Unit(benchmark::kMicrosecond);

void BM_DispatcherDrain1000(benchmark::State& state) {
    engine::Runtime rt(Options());
    auto& dispatcher = kit::Ombrakit::Dispatcher();
    int ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) dispatcher.ExecuteOnMainThread([&ran] { ++ran; }, 0);
        state.ResumeTiming();
        dispatcher.Drain();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * 1000);
}
// Filling the queue is not timed, so the iteration count is fixed rather than found by timing.
BENCHMARK(BM_DispatcherDrain1000)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
