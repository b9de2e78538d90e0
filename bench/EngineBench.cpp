// Frame cost of a steady scene, the cost of copying a large prefab, and of finding a component
// on an object of ten (by class, by a base, by an interface, and one that is not there).
#include <benchmark/benchmark.h>

#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "support/AllocCounter.h"

using namespace engine;

namespace {

// Drives three measurements on objects built in code, with Spinner as the common workload. A
// Spinner works through a per-frame Update and, where one is started, a coroutine. The first
// benchmark steps a standing hierarchy of them, the second copies a prefab whose document names
// Spinner by its registered type name, and the last looks for component types on one fixed object.
// Each benchmark constructs its own Runtime before it creates any object.
class Spinner : public Behaviour {
public:
    float speed = 1;
    // Uses the same key that Tree writes, so the two must change together.
    void Serialize(Fields& f) override { f("speed", speed); }
    void Update() override { angle_ += speed * Time::deltaTime(); }
    // Never returns, so a started routine stays live. Each round uses both kinds of wait: the
    // period, then one more frame.
    Routine Tick(float period) {
        for (;;) {
            co_await WaitSeconds{period};
            ++ticks_;
            co_await NextFrame{};
        }
    }

private:
    float angle_ = 0;
    int ticks_ = 0;
};

RuntimeOptions Options() {
    RuntimeOptions o;
    o.inMemoryPrefs = true;
    // No content is needed, since the benchmarks build their objects in code.
    o.contentDir = "/nonexistent";
    return o;
}

void BM_SteadyFrame(benchmark::State& state) {
    Runtime rt(Options());
    rt.Types().RegisterComponent<Spinner>("Spinner");
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) {
        // Every tenth object is a root and the next nine are its children: i = 37 gets
        // spinners[30] as parent, which is already in the vector. This makes 100 roots with 9
        // children each.
        auto* go =
            GameObject::Create("s" + std::to_string(i),
                               i % 10 ? spinners[static_cast<size_t>(i / 10 * 10)]->transform() : nullptr);
        spinners.push_back(go->AddComponent<Spinner>());
    }
    // Starts a routine on every fifth spinner, with periods from 0.05 to 0.11 s so that they don't
    // all wake on the same frame.
    for (int i = 0; i < 200; ++i)
        spinners[static_cast<size_t>(i * 5)]->StartRoutine(
            spinners[static_cast<size_t>(i * 5)]->Tick(0.05f + 0.01f * (i % 7)));
    for (int i = 0; i < 120; ++i) rt.Step(1.f / 60);  // warm: capacities settle
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // Read right around Step, so allocations made by the setup stay out of the count.
        const uint64_t before = bench::AllocationCount();
        rt.Step(1.f / 60);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["routines"] = static_cast<double>(rt.LiveRoutines());
}
BENCHMARK(BM_SteadyFrame);

nlohmann::json Tree(int& budget, int depth) {
    // Takes the name before the budget drops, so names run from n500 down and none repeats.
    nlohmann::json node = {{"name", "n" + std::to_string(budget)},
                           {"transform", {{"position", {1, 2, 0}}}},
                           {"components", {{{"type", "Spinner"}, {"speed", 2.5}}}}};
    --budget;
    nlohmann::json kids = nlohmann::json::array();
    // The shared budget is spent depth first and checked before each call, so it stops at exactly
    // 0. A full subtree at depth 1 holds 1 + 8 + 64 + 512 = 585 nodes, so a budget of 500 runs out
    // inside the root's first child.
    for (int i = 0; i < 8 && budget > 0 && depth < 4; ++i) kids.push_back(Tree(budget, depth + 1));
    if (!kids.empty()) node["children"] = kids;
    return node;
}

void BM_InstantiatePrefab500(benchmark::State& state) {
    Runtime rt(Options());
    rt.Types().RegisterComponent<Spinner>("Spinner");
    int budget = 500;
    nlohmann::json doc = {{"type", "prefab"}, {"root", Tree(budget, 0)}};
    while (budget > 0) doc["root"]["children"].push_back(Tree(budget, 3));
    auto* prefab = static_cast<Prefab*>(rt.Assets().Add("Bench/Big", Prefab::FromDocument(doc, "bench")));
    for (auto _ : state) {
        GameObject* copy = Instantiate(prefab->Root());
        benchmark::DoNotOptimize(copy);
        // Only the copy is timed; removing it each round keeps the object count from growing.
        state.PauseTiming();
        DestroyImmediate(copy);
        rt.Step(0);  // lets the store compact
        state.ResumeTiming();
    }
    state.counters["objects"] = 500;
}
BENCHMARK(BM_InstantiatePrefab500)->Unit(benchmark::kMillisecond);

// Ten components: the transform and nine behaviours, one of which also has an interface.
class Probed {
public:
    virtual ~Probed() = default;
    virtual int Probe() const = 0;
};
class Absent {
public:
    virtual ~Absent() = default;
};
// Each N gives a distinct class, unrelated to the types looked up.
template <int N>
class Filler : public Behaviour {};
class Base : public Behaviour {};
class Last : public Base, public Probed {
public:
    int Probe() const override { return 1; }
};

GameObject* TenComponents() {
    GameObject* go = GameObject::Create("ten");
    go->AddComponent<Filler<1>>();
    go->AddComponent<Filler<2>>();
    go->AddComponent<Filler<3>>();
    go->AddComponent<Filler<4>>();
    go->AddComponent<Filler<5>>();
    go->AddComponent<Filler<6>>();
    go->AddComponent<Filler<7>>();
    go->AddComponent<Filler<8>>();
    // Added after the eight fillers, and the one component that matches Last, Base and Probed.
    go->AddComponent<Last>();
    return go;
}

template <typename T>
void BM_GetComponent(benchmark::State& state) {
    Runtime rt(Options());
    GameObject* go = TenComponents();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<T>());
    // Reads 1 for the hit cases and 0 for the misses, which shows that each name fits what was
    // measured.
    state.counters["found"] = go->GetComponent<T>() != nullptr;
}
BENCHMARK(BM_GetComponent<Last>)->Name("BM_GetComponent/hit_class");
BENCHMARK(BM_GetComponent<Base>)->Name("BM_GetComponent/hit_base");
BENCHMARK(BM_GetComponent<Probed>)->Name("BM_GetComponent/hit_interface");
BENCHMARK(BM_GetComponent<Absent>)->Name("BM_GetComponent/miss_interface");
BENCHMARK(BM_GetComponent<Spinner>)->Name("BM_GetComponent/miss_class");

}  // namespace

BENCHMARK_MAIN();
