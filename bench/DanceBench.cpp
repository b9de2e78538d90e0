// Frame cost of the "DanceGame" scene during a duel while the player taps the dance floor every
// frame (each tap scores, bursts and sends a bill flying; the opponent's fake taps run too).
//   bench_dance [--benchmark_filter=...]     (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/GameTypes.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/DanceGame/DanceGameScene.h"
#include "game/Scenes/DanceGame/DanceState/StageDuelDanceState.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Input.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "support/AllocCounter.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

namespace fs = std::filesystem;

game::StageDuelDanceState* Duel() {
    auto* scene = engine::FindObjectOfType<game::DanceGameScene>();
    return scene ? dynamic_cast<game::StageDuelDanceState*>(scene->GetDanceStateManager().GetCurrentState())
                 : nullptr;
}

void BM_DanceDuelFrameWithATapEachFrame(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.contentDir = ContentDir();
    o.inMemoryPrefs = true;
    o.developmentMode = true;
    engine::Runtime rt(o);
    platform::RegisterTypes(rt.Types());
    game::RegisterTypes(rt.Types());
    rt.Boot("Lobby");
    game::ModelController::Initialize();
    rt.Step(1.f / 60);
    // A duel that neither side wins while it is measured.
    auto& tuning = game::GameConfigWrapper::GetConfig().danceGameConfig;
    tuning.playerGoal = 1 << 30;
    tuning.enemyTimer = 1 << 20;
    int level = 0;
    for (const auto& l : game::ModelController::Instance().LevelRepoModel().Levels())
        if (l.levelRef->LevelGameplayType() == game::LevelAssetRef::GameplayType::DanceBattle) {
            level = l.globalLevelIndex;
            break;
        }
    game::DanceGameScene::ShowScene(game::DanceGameScene::SceneParams::ForLevel(level).SkipTapToPlay(true));
    for (int i = 0; i < 60 * 30 && !Duel(); ++i) rt.Step(1.f / 60);
    if (!Duel()) {
        state.SkipWithError("no duel reached");
        return;
    }
    auto* scene = engine::FindObjectOfType<game::DanceGameScene>();
    const engine::Vector2 floor =
        ui::RectTransform::Of(scene->GetDanceGameUi()->tapArea->gameObject())->WorldRect().center();
    int id = 0;
    auto tap = [&] {
        // Two fingers take turns: one goes down while the other comes up.
        rt.GetInput().QueuePointer({id, engine::PointerPhase::Up, floor});
        id = 1 - id;
        rt.GetInput().QueuePointer({id, engine::PointerPhase::Down, floor});
    };
    for (int i = 0; i < 600; ++i) {  // warm: the kept bursts and bills reach the count a steady tapping needs
        tap();
        rt.Step(1.f / 60);
    }
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        tap();
        const uint64_t before = bench::AllocationCount();
        rt.Step(1.f / 60);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["bills_kept"] = scene->GetDanceGameUi()->danceRewardParticlesPlayer->PooledCount();
    state.counters["bursts_kept"] = scene->GetDanceGameUi()->tapEffectManager.PooledCount();
    state.counters["score"] = Duel() ? Duel()->GetTapHandler()->ScoreCurrent() : 0;
}
BENCHMARK(BM_DanceDuelFrameWithATapEachFrame);

}  // namespace

BENCHMARK_MAIN();
