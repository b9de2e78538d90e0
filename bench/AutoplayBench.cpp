// The whole game as zbgame --autoplay plays it: from a fresh data folder through the loader, every
// sample level, puzzles, duels, rewards and recaps, until the scripted player has seen the end
// screen and every fail. Reports simulated seconds per wall second (goal: at least 1000).
//   bench_autoplay [--benchmark_filter=...]     (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScriptedPlayer.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Runtime.h"
#include "support/ContentDir.h"

namespace {

namespace fs = std::filesystem;
constexpr float FRAME = 1.f / 60.f;
constexpr int MAX_FRAMES = 60 * 60 * 60 * 4;  // the headless run's own cap: four simulated hours

struct Run {
    double simulated = 0, wall = 0;
    int frames = 0;
    bool finished = false;
};

Run PlayWholeGame(uint32_t seed) {
    std::string tmpl = (fs::temp_directory_path() / "zbgame-autoplay-XXXXXX").string();
    const fs::path dataDir = ::mkdtemp(tmpl.data());
    Run run;
    {
        engine::RuntimeOptions o;
        o.contentDir = bench::ContentDir();
        o.dataDir = dataDir.string();
        o.seed = seed;
        engine::Runtime rt(o);
        platform::RegisterTypes(rt.Types());
        game::RegisterTypes(rt.Types());
        game::RegisterStartup(rt);
        const auto start = std::chrono::steady_clock::now();
        rt.Boot("");
        app::ScriptedPlayer player(rt, {seed, -1});
        while (!rt.QuitRequested() && !player.Done() && run.frames < MAX_FRAMES) {
            rt.Step(FRAME);
            player.AfterFrame();
            ++run.frames;
        }
        run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.simulated = run.frames * static_cast<double>(FRAME);
        run.finished = player.Done();
    }
    fs::remove_all(dataDir);
    return run;
}

void BM_AutoplayWholeGame(benchmark::State& state) {
    double simulated = 0, wall = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        const Run run = PlayWholeGame(seed++);
        if (!run.finished) state.SkipWithError("the scripted player did not reach the end of the game");
        simulated += run.simulated;
        wall += run.wall;
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["speedup_vs_real_time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_AutoplayWholeGame)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
