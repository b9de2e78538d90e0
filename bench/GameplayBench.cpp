// The "Gameplay" scene on the largest sample story level: one steady frame while a stage's intro
// plays and while the option panel waits for a choice (goal: under 100 us and no allocation per
// frame), and a whole level played headless by the scripted player (goal: at least 1000 times
// faster than real time), and the scripted player's reading of a screen, which it does on every
// look it takes (goal: a few microseconds, well under a frame's budget).
//   bench_gameplay [--benchmark_filter=...]     (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/PuzzlePlayer.h"
#include "app/ScriptedPlayer.h"
#include "game/CensorRect/CensorRectController.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "game/ThoughtBubbles/ThoughtBubbleController.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/timeline/PlayableDirector.h"
#include "support/AllocCounter.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

namespace fs = std::filesystem;
constexpr float FRAME = 1.f / 60.f;

struct Game {
    std::unique_ptr<engine::Runtime> rt;
    int levelIndex = 0;

    Game() {
        engine::RuntimeOptions o;
        o.contentDir = ContentDir();
        o.inMemoryPrefs = true;
        o.developmentMode = true;
        rt = std::make_unique<engine::Runtime>(o);
        platform::RegisterTypes(rt->Types());
        game::RegisterTypes(rt->Types());
        game::RegisterStartup(*rt);
        rt->Boot("Lobby");
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
        levelIndex = LargestStoryLevel();
        game::ModelController::Instance().GameData().SetCurrentLevelIndex(levelIndex, false);
        game::GameplayScene::ShowScene(
            game::GameplayScene::SceneParams::ForLevel(levelIndex).SkipTapToPlay(true));
        for (int i = 0; i < 5; ++i) rt->Step(FRAME);
    }

    // The story level with the most stages (the first of them).
    static int LargestStoryLevel() {
        const auto& levels = game::ModelController::Instance().LevelRepoModel().Levels();
        int best = 0;
        size_t stages = 0;
        for (const auto& level : levels) {
            if (level.levelRef->LevelGameplayType() != game::LevelAssetRef::GameplayType::StoryChoice)
                continue;
            if (level.levelRef->Stages().size() > stages) {
                stages = level.levelRef->Stages().size();
                best = level.globalLevelIndex;
            }
        }
        return best;
    }

    game::GameplayScene* Scene() const { return engine::FindObjectOfType<game::GameplayScene>(); }
    bool OptionsShown() const { return Scene()->optionButtons.ActivePanel() != nullptr; }
    // Whether the next frame still plays inside the current stage's intro (not its last frames,
    // where the intro ends and the option panel is built).
    bool InsideIntro(game::GameplayScene* scene) const {
        auto* director = scene->PlaybackDirector();
        const game::StagePhaseDef intro(scene->LiveData()->CurrentStageIndex(),
                                        game::StagePhaseType::StageIntro);
        const auto& phase = director->LevelStageRegistry().FindStagePhaseInfoOrThrow(intro);
        const double time = director->PlayableDirector().time();
        return time >= phase.startTime && time < phase.endTime - 0.25;
    }
};

void ReportFrames(benchmark::State& state, uint64_t allocs, int64_t frames) {
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}

// Steady frames inside a stage's intro; when the intro ends the stage plays again from its intro,
// outside the measure.
void MeasureIntroFrames(benchmark::State& state, Game& g, game::GameplayScene* scene) {
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (!g.InsideIntro(scene)) {
            state.PauseTiming();
            scene->RestartStageDebug();
            for (int i = 0; i < 30; ++i) g.rt->Step(FRAME);
            state.ResumeTiming();
            continue;
        }
        const uint64_t before = bench::AllocationCount();
        g.rt->Step(FRAME);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    ReportFrames(state, allocs, frames > 0 ? frames : 1);
}

void BM_GameplayFrameWhileIntroPlays(benchmark::State& state) {
    Game g;
    game::GameplayScene* scene = g.Scene();
    MeasureIntroFrames(state, g, scene);
}
BENCHMARK(BM_GameplayFrameWhileIntroPlays)->Unit(benchmark::kMicrosecond);

void BM_GameplayFrameWhileOptionsWait(benchmark::State& state) {
    Game g;
    for (int i = 0; i < 60 * 60 && !g.OptionsShown(); ++i) g.rt->Step(FRAME);
    for (int i = 0; i < 180; ++i) g.rt->Step(FRAME);  // buttons popped in, tutorial hand up
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        g.rt->Step(FRAME);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    ReportFrames(state, allocs, frames);
}
BENCHMARK(BM_GameplayFrameWhileOptionsWait)->Unit(benchmark::kMicrosecond);

// Several live thought bubbles and censor rectangles following the characters' bones, and the
// world camera's pass, while the intro plays.
void BM_GameplayFrameWithOverlays(benchmark::State& state) {
    Game g;
    game::GameplayScene* scene = g.Scene();
    auto& bubbles = game::ThoughtBubbleController::Instance();
    auto& rects = game::CensorRectController::Instance();
    std::vector<game::ThoughtBubbleController::BubbleNodePtr> liveBubbles;
    std::vector<game::CensorRectController::CensorRectNodePtr> liveRects;
    for (auto* skel : engine::FindObjectsOfType<skeleton::SkeletonComponent>()) {
        liveBubbles.push_back(bubbles.CreateBubble({}, skel, "head", {0.5f, 1.5f}));
        liveBubbles.push_back(bubbles.CreateBubble(
            {game::ThoughtBubbleController::BubbleType::Picture, nullptr, true}, skel, "hip", {-0.5f, 2.f}));
        liveRects.push_back(rects.CreateRect({1.6f, 0.8f}, skel, "head", {0, 0}));
        liveRects.push_back(rects.CreateRect({1.2f, 0.6f}, skel->transform(), {0, -1}));
    }
    for (int i = 0; i < 40; ++i) g.rt->Step(FRAME);  // the appear animations end
    MeasureIntroFrames(state, g, scene);
    state.counters["bubbles"] = static_cast<double>(bubbles.BubbleNodes().size());
    state.counters["rects"] = static_cast<double>(rects.RectNodes().size());
}
BENCHMARK(BM_GameplayFrameWithOverlays)->Unit(benchmark::kMicrosecond);

void BM_ScriptedStoryLevel(benchmark::State& state) {
    double simulated = 0, wall = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        Game g;
        app::ScriptedPlayer player(*g.rt, {seed++, 1});
        const double startSim = g.rt->GetClock().unscaledTime;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60 * 60 * 10 && !player.Done(); ++i) {
            g.rt->Step(FRAME);
            player.AfterFrame();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += g.rt->GetClock().unscaledTime - startSim;
        if (!player.Done()) state.SkipWithError("the level was not completed");
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["speedup_vs_real_time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_ScriptedStoryLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// A story stage's screen (no puzzle: what most looks see) and a puzzle's, as the text front end
// writes them.
std::string StoryScreen() {
    std::string s = "screen 1080x1920\ncanvas Hud (order 0)\n  \"1\"\n";
    for (int i = 0; i < 12; ++i) s += "  image segment_middle\n  image (LevelProgressSeparator(Clone))\n";
    s += "  \"2\"\ncanvas Options (order 10)\n";
    for (int i = 0; i < 3; ++i)
        s += "  [" + std::to_string(i + 1) + "] button <opt_ny_rooftop_date_" + std::to_string(i) + "_win>\n";
    return s;
}
std::string PuzzleScreen() {
    std::string s = StoryScreen() + "canvas DragItemGameScreen(Clone) (order 40)\n  image (Backdrop)\n";
    for (int i = 0; i < 6; ++i)
        s += "  target (closed) Plate" + std::to_string(i) + " (" + std::to_string(165 + 150 * i) +
             ", 1560)\n";
    for (int i = 0; i < 8; ++i)
        s += "  item Fish" + std::to_string(i) + " (" + std::to_string(140 + 100 * i) + ", 480)\n";
    s += "  [4] tap DragSurface\n  \"Serve every plate.\"\n  dropped Fish1 onto Plate2: refused\n  [5] "
         "button \"Hint AD\"\n";
    return s;
}

void BM_PuzzlePlayerReadsTheScreen(benchmark::State& state) {
    const std::string screen = state.range(0) ? PuzzleScreen() : StoryScreen();
    size_t seen = 0;
    for (auto _ : state) {
        if (app::PuzzlePlayer::Recognizes(screen))
            seen += app::PuzzlePlayer::Parse(screen, "item").size() +
                    app::PuzzlePlayer::Parse(screen, "target").size();
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(BM_PuzzlePlayerReadsTheScreen)->ArgName("puzzle")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
