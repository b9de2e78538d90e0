// One steady frame of a running puzzle with 30 items and targets while a drag is in progress:
// the finger moves every frame, and every frame the release is judged as the drag surface does it
// (a zero-length physics step, then a hit test of the proxy against the activated targets).
//   bench_dragitemgame     (content from ZB_CONTENT, else the repository's content/)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/AllocCounter.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

namespace fs = std::filesystem;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::Vector2;

engine::GameObject* AddBox(ui::RectTransform* parent, const std::string& name, Vector2 at, Vector2 size) {
    auto* r = ui::RectTransform::CreateObject(name, parent);
    r->SetAnchors({0, 0}, {0, 0});
    r->SetAnchoredPosition(at);
    r->SetSizeDelta(size);
    auto* c = r->gameObject()->AddComponent<physics2d::BoxCollider2D>();
    c->SetSize(size);
    c->isTrigger = true;
    return r->gameObject();
}

engine::RuntimeOptions BenchOptions() {
    engine::RuntimeOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = ContentDir();
    return o;
}

// A runtime with the game's types, a full-screen canvas and an event system: where the puzzle
// screen runs. The drag tutorial is marked seen, so no tutorial hand joins the measured frames.
struct PuzzleBenchWorld {
    engine::Runtime rt{BenchOptions()};
    ui::RectTransform* canvas = nullptr;

    PuzzleBenchWorld() {
        platform::RegisterTypes(rt.Types());
        game::RegisterTypes(rt.Types());
        rt.Prefs().SetInt("Tutorial.DragItemGame.FirstInteraction", 1);
        canvas = ui::RectTransform::CreateObject("Canvas");
        canvas->SetAnchors({0, 0}, {1, 1});
        canvas->gameObject()->AddComponent<ui::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    }
    ~PuzzleBenchWorld() { engine::Time::SetTimeScale(1); }

    // The puzzle screen playing `level`; null when the screen template is missing.
    game::DragItemGameController* Open(game::DragItemBaseLevel* level) {
        auto* screen = engine::Resources::Load<engine::Prefab>("DragItemGame/DragItemGameScreen");
        if (!screen || !level) return nullptr;
        auto* controller =
            engine::Instantiate(screen->Root()->GetComponent<game::DragItemGameController>(), canvas, false);
        controller->InitLevel(level, {}, {});
        return controller;
    }
    game::DragItemGameController* OpenTemplate(const std::string& path) {
        auto* puzzle = engine::Resources::Load<engine::Prefab>(path);
        return puzzle ? Open(puzzle->Root()->GetComponent<game::DragItemBaseLevel>()) : nullptr;
    }

    // Presses at `pick` and lets a second pass, so the pick pulse ends and capacities settle.
    void PickAndWarm(Vector2 pick) {
        rt.GetInput().QueuePointer({0, PointerPhase::Down, pick});
        rt.Step(1.f / 60);
        for (int i = 0; i < 60; ++i) rt.Step(1.f / 60);
    }

    // Moves the held finger to `at(frame)` every benchmark frame, then runs `judge`; counts the
    // heap allocations of both.
    template <class At, class Judge>
    void DragEveryFrame(benchmark::State& state, At at, Judge judge) {
        int64_t frames = 0;
        uint64_t allocs = 0;
        for (auto _ : state) {
            const uint64_t before = bench::AllocationCount();
            rt.GetInput().QueuePointer({0, PointerPhase::Drag, at(frames)});
            rt.Step(1.f / 60);
            judge();
            allocs += bench::AllocationCount() - before;
            ++frames;
        }
        state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    }
};

void BM_PuzzleFrameWhileDragging(benchmark::State& state) {
    PuzzleBenchWorld w;

    // 15 items in a row above 15 targets; each item belongs on the target below it.
    auto* holder = engine::GameObject::Create("Templates");
    holder->SetActive(false);
    auto* level = ui::RectTransform::CreateObject("BenchLevel", holder->transform());
    level->SetAnchors({0, 0}, {1, 1});
    level->gameObject()->AddComponent<game::DragItemBaseLevel>();
    for (int i = 0; i < 15; ++i) {
        const float x = 60 + 64.f * static_cast<float>(i);
        AddBox(level, "Target" + std::to_string(i), {x, 500}, {60, 200})->AddComponent<game::DragTarget>();
        AddBox(level, "Item" + std::to_string(i), {x, 1400}, {50, 50})->AddComponent<game::DraggableItem>();
    }
    auto* controller = w.Open(level->gameObject()->GetComponent<game::DragItemBaseLevel>());
    if (!controller) {
        state.SkipWithError("puzzle screen template not found");
        return;
    }
    int owner = 0;
    for (int i = 0; i < 15; ++i) {
        auto* t = controller->LevelInstance()->transform();
        controller->ActivatePlacement(
            &owner, t->Find("Target" + std::to_string(i))->gameObject()->GetComponent<game::DragTarget>(),
            t->Find("Item" + std::to_string(i))->gameObject()->GetComponent<game::DraggableItem>(), true);
    }
    engine::Time::SetTimeScale(0);  // the story is paused under a puzzle
    w.rt.Step(1.f / 60);

    // Pick item 7 and keep dragging it between two of the targets.
    w.PickAndWarm({60 + 64.f * 7, 1400});
    game::DragInteractionHandler& surface = *controller->dragInteractionHandler;
    int64_t judged = 0;
    int hits = 0;
    w.DragEveryFrame(
        state,
        [](int64_t frame) {
            return Vector2{60 + 64.f * static_cast<float>(6 + frame % 3), 360};
        },
        [&] {
            physics2d::Physics2D::Simulate(0);
            for (game::IDragTarget* t : controller->GetDragTargets())
                if (t->Hit(surface.CurrentItem(), surface.CurrentProxy())) ++hits;
            ++judged;
        });
    state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(judged);
    state.counters["dragging"] = surface.CurrentItem() != nullptr;
}
BENCHMARK(BM_PuzzleFrameWhileDragging);

// The same steady frame on the action-sequence puzzle with the most steps (the present), its hand
// held over the box while the unwrapping's three await steps run.
void BM_PresentPuzzleFrameWhileDragging(benchmark::State& state) {
    PuzzleBenchWorld w;
    auto* controller = w.OpenTemplate("DragItemGame/Levels/DigLevelPuzzlePresent");
    if (!controller) {
        state.SkipWithError("puzzle templates not found");
        return;
    }
    engine::Time::SetTimeScale(0);
    w.rt.Step(1.f / 60);
    w.rt.Step(1.f / 60);

    // The hand stands at (140, 1510) on the 1080 x 1920 screen; the box sides lie below it.
    w.PickAndWarm({140, 1510});
    w.DragEveryFrame(
        state,
        [](int64_t frame) {
            return Vector2{140 + 200.f * static_cast<float>(frame % 3), 700};
        },
        [] {});
    state.counters["dragging"] = controller->dragInteractionHandler->CurrentItem() != nullptr;
}
BENCHMARK(BM_PresentPuzzleFrameWhileDragging);

size_t TreeTasks(bt::ITask* task) {
    size_t n = 1;
    if (auto* parent = dynamic_cast<bt::ITaskParent*>(task))
        for (const auto& child : parent->Children()) n += TreeTasks(child.get());
    return n;
}

// The same steady frame on the behaviour-tree puzzle with the largest tree (the sushi plate: six
// chains open at once, each await registered), the shared knife held over the three boards.
void BM_SushiPuzzleFrameWhileDragging(benchmark::State& state) {
    PuzzleBenchWorld w;
    auto* controller = w.OpenTemplate("DragItemGame/Levels/SushiMatch");
    if (!controller) {
        state.SkipWithError("puzzle templates not found");
        return;
    }
    engine::Time::SetTimeScale(0);
    w.rt.Step(1.f / 60);
    w.rt.Step(1.f / 60);
    auto* level = dynamic_cast<game::DragItemBehaviorTreeLevel*>(controller->LevelInstance());
    if (!level || !level->BehaviorTree()) {
        state.SkipWithError("the sushi puzzle has no tree");
        return;
    }

    // The knife lies at (915, 310) on the 1080 x 1920 screen; the boards stand at y 1110.
    w.PickAndWarm({915, 310});
    w.DragEveryFrame(
        state,
        [](int64_t frame) {
            return Vector2{210 + 330.f * static_cast<float>(frame % 3), 960};
        },
        [] {});
    state.counters["tree_tasks"] = static_cast<double>(TreeTasks(level->BehaviorTree()->Root()));
    state.counters["dragging"] = controller->dragInteractionHandler->CurrentItem() != nullptr;
}
BENCHMARK(BM_SushiPuzzleFrameWhileDragging);

}  // namespace

BENCHMARK_MAIN();
