// The frame cost of the simulated ad SDKs with work pending: a banner on screen, an interstitial
// loading with a long latency and an MREC waiting to retry. A steady frame allocates nothing.
#include <benchmark/benchmark.h>

#include "platform/engine/Runtime.h"
#include "platform/mediation/MediationSdk.h"
#include "platform/mediation/MediationSimulation.h"
#include "support/FrameLoop.h"

namespace {

void BM_FrameWithAdsPending(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = "/nonexistent";
    engine::Runtime rt(o);
    mediation::MediationSettings s;
    s.seed = 1;
    s.interstitial.loadLatency = 1e6f;
    s.mrec.fillRate = 0;
    s.bannerRetry = 1e6f;
    mediation::MediationSimulation::Current().SetSettings(s);
    auto& sdk = mediation::MediationSdk::Current();
    int revenue = 0;
    auto sub = sdk.banner.onAdRevenuePaid.Subscribe(
        [&](const std::string&, const mediation::AdInfo&) { ++revenue; });
    sdk.Initialize();
    for (int i = 0; i < 60; ++i) rt.Step(1.f / 60);
    sdk.CreateBanner("banner", mediation::BannerPosition::BottomCenter);
    sdk.ShowBanner("banner");
    sdk.CreateMRec("mrec", mediation::BannerPosition::Centered);
    sdk.LoadInterstitial("inter");
    for (int i = 0; i < 120; ++i) rt.Step(1.f / 60);  // the banner has loaded; the rest waits
    bench::StepFrames(state, rt);
    state.counters["pending_callbacks"] =
        static_cast<double>(mediation::MediationSimulation::Current().PendingCallbacks());
    state.counters["banner_impressions"] = revenue;
}
BENCHMARK(BM_FrameWithAdsPending);

}  // namespace

BENCHMARK_MAIN();
