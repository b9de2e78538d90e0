#pragma once
// The measuring loop of a steady-frame benchmark: one engine frame per iteration, with the heap
// allocations made meanwhile reported as "allocs_per_frame".
#include <benchmark/benchmark.h>

#include "platform/engine/Runtime.h"
#include "support/AllocCounter.h"

namespace bench {

inline void StepFrames(benchmark::State& state, engine::Runtime& rt, float dt = 1.f / 60) {
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        rt.Step(dt);
        allocs += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
}

}  // namespace bench
