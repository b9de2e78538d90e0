// Cost of one steady frame with 200 running tweens: transform shortcuts, plain values and
// tweens nested in looping sequences with callbacks, on game and on real time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Objects.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/AllocCounter.h"

using namespace engine;

namespace {

RuntimeOptions Options() {
    RuntimeOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = "/nonexistent";
    return o;
}

// The lambdas capture this and pointers into values, so the scene must stay at one address, and
// values keep its size, while the tweens run.
struct Scene200 {
    std::vector<float> values = std::vector<float>(50, 0.f);
    int callbacks = 0;

    // 100 transform tweens, 50 value tweens, 10 sequences of 5 tweens each: 200 tweens.
    void Build() {
        std::vector<Transform*> objects;
        for (int i = 0; i < 40; ++i)
            objects.push_back(GameObject::Create("o" + std::to_string(i))->transform());
        // Forty objects share the 100 tweens, two or three each. Since 40 % 3 is 1, tweens on one
        // object differ in kind: object 0 gets a move at i = 0, a scale at i = 40 and a rotation
        // at i = 80. Durations run from 0.5 s to 1.49 s, so the loops drift apart.
        for (int i = 0; i < 100; ++i) {
            Transform* t = objects[static_cast<size_t>(i % 40)];
            const float d = 0.5f + 0.01f * static_cast<float>(i);
            tween::Tween tw = i % 3 == 0   ? tween::DOMove(t, {100, 50, 0}, d)
                              : i % 3 == 1 ? tween::DOScale(t, 2.f, d)
                                           : tween::DOLocalRotate(t, 90.f, d);
            // Endless loops keep the number of running tweens constant; even and odd i split them
            // equally between the two clocks.
            tw.SetLoops(-1, tween::LoopType::Yoyo).SetUpdate(i % 2 == 0).SetLink(t->gameObject());
        }
        for (size_t i = 0; i < values.size(); ++i) {
            float* v = &values[i];
            tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.3f + 0.02f * static_cast<float>(i))
                .SetEase(tween::Ease::InOutQuad)
                .SetLoops(-1);
        }
        for (int s = 0; s < 10; ++s) {
            Transform* t = objects[static_cast<size_t>(s)];
            auto seq = tween::NewSequence();
            // One pass lasts 1 s: callback at 0, move from 0 to 0.4, pause until 0.6, then
            // rotation and scale until 0.9 beside a move until 1.0. The inserted value tween runs
            // from 0.1 to 0.6, and the second callback falls at 0.6.
            seq.AppendCallback([this] { ++callbacks; })
                .Append(tween::DOMove(t, {10, 10, 0}, 0.4f).SetEase(tween::Ease::OutBack))
                .AppendInterval(0.2f)
                .Append(tween::DOLocalRotate(t, 45.f, 0.3f))
                .Join(tween::DOScale(t, 1.5f, 0.3f))
                .Join(tween::DOMove(t, {0, 0, 0}, 0.4f).SetEase(tween::Ease::InCubic))
                .Insert(0.1f, tween::Value(0.f, 1.f, 0.5f, [this](float x) { sink_ += x; }))
                .InsertCallback(0.6f, [this] { ++callbacks; })
                .SetLoops(-1)
                .SetUpdate(true)
                .SetLink(t->gameObject());
        }
    }

private:
    float sink_ = 0;
};

void BM_TweenStep200(benchmark::State& state) {
    Runtime rt(Options());
    Scene200 scene;
    scene.Build();
    auto& manager = rt.GetService<tween::TweenManager>();
    // 120 steps of 1/60 s make 2 s, more than the longest tween (1.49 s), so loop restarts are
    // warmed up too.
    for (int i = 0; i < 120; ++i) rt.Step(1.f / 60);  // warm: every tween started, capacities settled
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        // Only the tween manager is driven here, with equal steps for both clocks.
        manager.Advance(1.f / 60, 1.f / 60);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
    // Counted since Build, so calls made during the warm-up are included.
    state.counters["callbacks"] = static_cast<double>(scene.callbacks);
}
BENCHMARK(BM_TweenStep200);

// The same through the whole engine frame, for scale: the tween step is one phase of it.
void BM_FrameWith200Tweens(benchmark::State& state) {
    Runtime rt(Options());
    Scene200 scene;
    scene.Build();
    // The same warm-up as above, so that the two results can be compared.
    for (int i = 0; i < 120; ++i) rt.Step(1.f / 60);
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        rt.Step(1.f / 60);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWith200Tweens);

}  // namespace

BENCHMARK_MAIN();
