// One frame of the chapter map while its path walks from the first level to the tenth: the pins
// bounce, the dots fill, the clouds circle and the scroll view settles. The walk starts over
// (outside the timing) whenever it ends. "allocs_per_frame" is over every frame; "alloc_frames"
// counts the frames that allocated at all (a pin or dot starting its bounce tween).
//
//   bench_chaptermap [--benchmark_filter=...]     (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/ChapterMap/ChapterMapHelper.h"
#include "game/Scenes/ChapterMap/ChapterMapScene.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Objects.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "support/AllocCounter.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

namespace fs = std::filesystem;

void BM_ChapterMapPathAnimationFrame(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.contentDir = ContentDir();
    o.inMemoryPrefs = true;
    o.developmentMode = true;
    auto rt = std::make_unique<engine::Runtime>(o);
    platform::RegisterTypes(rt->Types());
    game::RegisterTypes(rt->Types());
    game::RegisterStartup(*rt);
    rt->Boot("Lobby");
    if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
    constexpr float dt = 1.f / 60;
    rt->Step(dt);
    game::ModelController::Instance().GameData().SetMaxUnlockedLevelIndex(9, false);
    engine::PlayerPrefs::SetInt(game::ChapterMapScene::PREF_KEY_LAST_VISUALLY_UNLOCKED_LEVEL_INDEX, 0);
    game::ChapterMapHelper::ShowScene(0);
    // Loaded, first frame, and past the slide in so that only the walk moves.
    for (int i = 0; i < 90; ++i) rt->Step(dt);
    auto* scene = engine::FindObjectOfType<game::ChapterMapScene>();
    game::LevelPathController* path = scene->MapContent()->levelPath.Get();

    uint64_t allocs = 0;
    int64_t frames = 0, allocFrames = 0;
    for (auto _ : state) {
        if (!path->IsUnlockProgressAnimating()) {
            state.PauseTiming();
            path->UpdateLevelPinState(0);
            path->AnimateUnlockProgress(0, 9);
            rt->Step(dt);
            state.ResumeTiming();
        }
        const uint64_t before = bench::AllocationCount();
        rt->Step(dt);
        const uint64_t made = bench::AllocationCount() - before;
        allocs += made;
        allocFrames += made > 0;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(frames ? frames : 1);
    state.counters["alloc_frames"] =
        static_cast<double>(allocFrames) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_ChapterMapPathAnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
