// The game's start on a fresh data folder, from the first frame to the "Gameplay" scene outside
// development mode (the consent prompt already agreed to, so only the loader and the kit count),
// and one steady frame of the ads stack with an interstitial load, a banner and a paced show
// check in flight.
//
//   bench_loader [--benchmark_filter=...]     (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameTypes.h"
#include "game/Scenes/Loader/LoaderScene.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Ads/AdsServiceInitializer.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/mediation/MediationSimulation.h"
#include "support/ContentDir.h"
#include "support/FrameLoop.h"

namespace {

using bench::ContentDir;

namespace fs = std::filesystem;

void FreshStartToGameplay(benchmark::State& state) {
    double seconds = 0, frames = 0;
    int runs = 0;
    const fs::path dir = fs::temp_directory_path() / "zb_bench_loader";
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::RuntimeOptions o;
        o.contentDir = ContentDir();
        o.dataDir = dir.string();
        o.inMemoryPrefs = true;
        o.developmentMode = false;
        o.echoLog = std::getenv("ZB_BENCH_ECHO") != nullptr;
        engine::Runtime rt(o);
        platform::RegisterTypes(rt.Types());
        game::RegisterTypes(rt.Types());
        game::RegisterStartup(rt);
        rt.Prefs().SetInt(game::LoaderScene::PREF_KEY_USER_CONSENT_GRANTED, 1);
        rt.Boot();
        const float dt = 1.f / 60;
        int n = 0;
        while (rt.ActiveScene().name() != "Gameplay" && n < 60 * 60) {
            rt.Step(dt);
            ++n;
        }
        seconds += rt.GetClock().unscaledTime;
        frames += n;
        ++runs;
    }
    fs::remove_all(dir);
    state.counters["sim_seconds"] = seconds / runs;
    state.counters["frames"] = frames / runs;
}
BENCHMARK(FreshStartToGameplay)->Unit(benchmark::kMillisecond)->Iterations(3);

class QuietAnalytics : public kit::IAnalyticsService {
public:
    void RegisterEventHandler(std::shared_ptr<kit::IAnalyticsEventHandler>) override {}
    void Track(kit::AnalyticsEventCall) override {}
};

class Host : public engine::Behaviour {
public:
    // Runs the ads start-up and then, every frame, the paced check the game makes before a show.
    static engine::Routine Run(kit::AdsServiceInitializer* init, kit::LazyAdsService* front, bool* checked) {
        co_await init->Initialize();
        for (;;) {
            *checked = front->IsInterstitialReadyForShow();
            co_await engine::NextFrame{};
        }
    }
};

void SteadyAdsFrame(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.contentDir = ContentDir();
    o.inMemoryPrefs = true;
    engine::Runtime rt(o);
    platform::RegisterTypes(rt.Types());
    auto settings = mediation::MediationSimulation::Current().Settings();
    settings.interstitial.loadLatency = 1e6f;  // the interstitial load stays in flight
    mediation::MediationSimulation::Current().SetSettings(settings);
    kit::InMemoryDataService data;
    kit::CmpConfig cmp;
    cmp.enabled = false;
    data.Remote().setCmp(cmp);
    QuietAnalytics analytics;
    kit::LazyAdsService front;
    kit::OmbrakitBaseServices services{&kit::Ombrakit::Logger(),    nullptr, &data, &analytics, &front,
                                       &kit::Ombrakit::Threading(), nullptr, {}};
    kit::AppMarketConfig market;
    market.applovin = {"", "banner-unit", "inter-unit", "reward-unit", "mrec-unit"};
    kit::AdsServiceInitializer init(kit::AdsServiceInitializerContext{services, &front, market});
    bool checked = false;
    engine::GameObject::Create("Host")->AddComponent<Host>()->StartRoutine(
        Host::Run(&init, &front, &checked));
    for (int i = 0; i < 60 * 50 && !front.IsInitialized(); ++i) rt.Step(1.f / 60);
    front.ShowBanner();
    for (int i = 0; i < 60 * 50; ++i) rt.Step(1.f / 60);  // past the pacing's first refusals
    bench::StepFrames(state, rt);
    benchmark::DoNotOptimize(checked);
}
BENCHMARK(SteadyAdsFrame);

}  // namespace

BENCHMARK_MAIN();
