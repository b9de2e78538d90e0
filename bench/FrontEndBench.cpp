// The largest screens of the game over the sample content: making the level-completed dialog
// from its template, one steady frame of its sequence once it runs, a fail roster of 200
// cells scrolling, and the text front end's look at a steady lobby.
//
//   bench_frontend [--benchmark_filter=...]     (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Common/UI/LevelCompleted/LevelCompletedDialog.h"
#include "game/GameTypes.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterPopup.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTextRenderer.h"
#include "support/AllocCounter.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

namespace fs = std::filesystem;

// A runtime over the content with the game state built, and an overlay canvas of 540 x 960 units.
struct FrontEnd {
    std::unique_ptr<engine::Runtime> rt;
    ui::RectTransform* canvas = nullptr;

    FrontEnd() {
        engine::RuntimeOptions o;
        o.contentDir = ContentDir();
        o.inMemoryPrefs = true;
        o.developmentMode = true;
        rt = std::make_unique<engine::Runtime>(o);
        platform::RegisterTypes(rt->Types());
        game::RegisterTypes(rt->Types());
        rt->Boot("Lobby");
        if (!game::ModelController::IsInitialized()) game::ModelController::Initialize();
        canvas = ui::RectTransform::CreateObject("Canvas");
        canvas->gameObject()->AddComponent<ui::CanvasScaler>()->scaleFactor = 2;
        canvas->gameObject()->AddComponent<ui::Canvas>();
        engine::GameObject::Create("BenchEvents")->AddComponent<ui::EventSystem>();
        rt->Step(1.f / 60);
    }
    template <typename T>
    static T* Template(const std::string& path) {
        return engine::Resources::Load<engine::Prefab>(path)->Root()->GetComponent<T>();
    }
};

void BM_LevelCompletedDialogInstantiate(benchmark::State& state) {
    FrontEnd fe;
    auto* original =
        FrontEnd::Template<game::LevelCompletedDialog>("UI/LevelCompleted/LevelCompletedDialogZb");
    uint64_t allocs = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        game::LevelCompletedDialog* dialog = engine::Instantiate(original, fe.canvas);
        allocs += bench::AllocationCount() - before;
        state.PauseTiming();
        engine::DestroyImmediate(dialog->gameObject());
        state.ResumeTiming();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs) / state.iterations());
}
BENCHMARK(BM_LevelCompletedDialogInstantiate)->Unit(benchmark::kMicrosecond);

// A frame while the dialog waits on its intro and while it waits for a tap at its end.
void BM_LevelCompletedSequenceFrame(benchmark::State& state) {
    FrontEnd fe;
    auto* dialog = engine::Instantiate(
        FrontEnd::Template<game::LevelCompletedDialog>("UI/LevelCompleted/LevelCompletedDialogZb"),
        fe.canvas);
    dialog->Init(nullptr, nullptr, 0);
    const bool atTheEnd = state.range(0) != 0;
    for (int i = 0; i < (atTheEnd ? 360 : 10); ++i) fe.rt->Step(1.f / 60);
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        fe.rt->Step(atTheEnd ? 1.f / 60 : 0.f);  // the intro's wait never ends
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["finished"] = dialog->IsSequenceFinished() ? 1 : 0;
}
BENCHMARK(BM_LevelCompletedSequenceFrame)->Arg(0)->Arg(1);

// The roster's grid with 200 cells, scrolled a little every frame.
void BM_FailRosterScrolling(benchmark::State& state) {
    FrontEnd fe;
    auto* popup = engine::Instantiate(
        FrontEnd::Template<game::FailRecapRosterPopup>("UI/FailRecapRosterPopup"), fe.canvas);
    for (int i = 0; i < 200; ++i) {
        auto* cell = engine::Instantiate(popup->failItemPrefab.Get(), popup->failItemGroup->transform());
        cell->Initialize({0, 0, i % 3 == 0});
    }
    popup->scrollRect->SetVerticalNormalizedPosition(1);
    for (int i = 0; i < 10; ++i) fe.rt->Step(1.f / 60);
    float position = 1;
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        position = position <= 0 ? 1.f : position - 0.01f;
        const uint64_t before = bench::AllocationCount();
        popup->scrollRect->SetVerticalNormalizedPosition(position);
        fe.rt->Step(1.f / 60);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["cells"] = static_cast<double>(popup->failItemGroup->transform()->Children().size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_FailRosterScrolling);

// The lobby's text, looked at again and again (Arg 0) or once after every steady frame (Arg 1),
// as the terminal and the scripted player look at the screen.
void BM_TextRenderSteadyLobby(benchmark::State& state) {
    FrontEnd fe;
    for (int i = 0; i < 90; ++i) fe.rt->Step(1.f / 60);
    ui::UiTextRenderer renderer;
    const bool stepping = state.range(0) != 0;
    size_t length = 0;
    for (auto _ : state) {
        if (stepping) {
            state.PauseTiming();
            fe.rt->Step(1.f / 60);
            state.ResumeTiming();
        }
        length = renderer.Render().size();
    }
    state.counters["chars"] = static_cast<double>(length);
    state.counters["tappables"] = static_cast<double>(renderer.Tappables().size());
}
BENCHMARK(BM_TextRenderSteadyLobby)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
