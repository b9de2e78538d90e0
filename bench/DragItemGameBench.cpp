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

namespace {

namespace fs = std::filesystem;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::Vector2;

fs::path ContentDir() {
    if (const char* env = std::getenv("ZB_CONTENT")) return env;
    return fs::path(__FILE__).parent_path().parent_path() / "content";
}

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

void BM_PuzzleFrameWhileDragging(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = ContentDir();
    engine::Runtime rt(o);
    platform::RegisterTypes(rt.Types());
    game::RegisterTypes(rt.Types());
    rt.Prefs().SetInt("Tutorial.DragItemGame.FirstInteraction", 1);
    auto* canvas = ui::RectTransform::CreateObject("Canvas");
    canvas->SetAnchors({0, 0}, {1, 1});
    canvas->gameObject()->AddComponent<ui::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();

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
    auto* prefab = engine::Resources::Load<engine::Prefab>("DragItemGame/DragItemGameScreen");
    if (!prefab) {
        state.SkipWithError("puzzle screen template not found");
        return;
    }
    auto* controller = engine::Instantiate(prefab->Root()->GetComponent<game::DragItemGameController>(), canvas, false);
    controller->InitLevel(level->gameObject()->GetComponent<game::DragItemBaseLevel>(), {}, {});
    int owner = 0;
    for (int i = 0; i < 15; ++i) {
        auto* t = controller->LevelInstance()->transform();
        controller->ActivatePlacement(&owner, t->Find("Target" + std::to_string(i))->gameObject()->GetComponent<game::DragTarget>(),
                                      t->Find("Item" + std::to_string(i))->gameObject()->GetComponent<game::DraggableItem>(), true);
    }
    engine::Time::SetTimeScale(0);  // the story is paused under a puzzle
    rt.Step(1.f / 60);

    // Pick item 7 and keep dragging it between two of the targets.
    const Vector2 pick{60 + 64.f * 7, 1400};
    rt.GetInput().QueuePointer({0, PointerPhase::Down, pick});
    rt.Step(1.f / 60);
    game::DragInteractionHandler& surface = *controller->dragInteractionHandler;
    for (int i = 0; i < 60; ++i) rt.Step(1.f / 60);  // warm: the pick pulse ends, capacities settle

    int64_t frames = 0;
    uint64_t allocs = 0;
    int hits = 0;
    for (auto _ : state) {
        const float x = 60 + 64.f * static_cast<float>(6 + frames % 3);
        const uint64_t before = bench::AllocationCount();
        rt.GetInput().QueuePointer({0, PointerPhase::Drag, Vector2{x, 360}});
        rt.Step(1.f / 60);
        physics2d::Physics2D::Simulate(0);
        for (game::IDragTarget* t : controller->GetDragTargets())
            if (t->Hit(surface.CurrentItem(), surface.CurrentProxy())) ++hits;
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(frames);
    state.counters["dragging"] = surface.CurrentItem() != nullptr;
    engine::Time::SetTimeScale(1);
}
BENCHMARK(BM_PuzzleFrameWhileDragging);

// The same steady frame on the action-sequence puzzle with the most steps (the present), its hand
// held over the box while the unwrapping's three await steps run.
void BM_PresentPuzzleFrameWhileDragging(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = ContentDir();
    engine::Runtime rt(o);
    platform::RegisterTypes(rt.Types());
    game::RegisterTypes(rt.Types());
    rt.Prefs().SetInt("Tutorial.DragItemGame.FirstInteraction", 1);
    auto* canvas = ui::RectTransform::CreateObject("Canvas");
    canvas->SetAnchors({0, 0}, {1, 1});
    canvas->gameObject()->AddComponent<ui::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    auto* screen = engine::Resources::Load<engine::Prefab>("DragItemGame/DragItemGameScreen");
    auto* puzzle = engine::Resources::Load<engine::Prefab>("DragItemGame/Levels/DigLevelPuzzlePresent");
    if (!screen || !puzzle) {
        state.SkipWithError("puzzle templates not found");
        return;
    }
    auto* controller = engine::Instantiate(screen->Root()->GetComponent<game::DragItemGameController>(), canvas, false);
    controller->InitLevel(puzzle->Root()->GetComponent<game::DragItemBaseLevel>(), {}, {});
    engine::Time::SetTimeScale(0);
    rt.Step(1.f / 60);
    rt.Step(1.f / 60);

    // The hand stands at (140, 1510) on the 1080 x 1920 screen; the box sides lie below it.
    rt.GetInput().QueuePointer({0, PointerPhase::Down, Vector2{140, 1510}});
    rt.Step(1.f / 60);
    game::DragInteractionHandler& surface = *controller->dragInteractionHandler;
    for (int i = 0; i < 60; ++i) rt.Step(1.f / 60);

    int64_t frames = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        const float x = 140 + 200.f * static_cast<float>(frames % 3);
        const uint64_t before = bench::AllocationCount();
        rt.GetInput().QueuePointer({0, PointerPhase::Drag, Vector2{x, 700}});
        rt.Step(1.f / 60);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["dragging"] = surface.CurrentItem() != nullptr;
    engine::Time::SetTimeScale(1);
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
    engine::RuntimeOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = ContentDir();
    engine::Runtime rt(o);
    platform::RegisterTypes(rt.Types());
    game::RegisterTypes(rt.Types());
    rt.Prefs().SetInt("Tutorial.DragItemGame.FirstInteraction", 1);
    auto* canvas = ui::RectTransform::CreateObject("Canvas");
    canvas->SetAnchors({0, 0}, {1, 1});
    canvas->gameObject()->AddComponent<ui::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    auto* screen = engine::Resources::Load<engine::Prefab>("DragItemGame/DragItemGameScreen");
    auto* puzzle = engine::Resources::Load<engine::Prefab>("DragItemGame/Levels/SushiMatch");
    if (!screen || !puzzle) {
        state.SkipWithError("puzzle templates not found");
        return;
    }
    auto* controller = engine::Instantiate(screen->Root()->GetComponent<game::DragItemGameController>(), canvas, false);
    controller->InitLevel(puzzle->Root()->GetComponent<game::DragItemBaseLevel>(), {}, {});
    engine::Time::SetTimeScale(0);
    rt.Step(1.f / 60);
    rt.Step(1.f / 60);
    auto* level = dynamic_cast<game::DragItemBehaviorTreeLevel*>(controller->LevelInstance());
    if (!level || !level->BehaviorTree()) {
        state.SkipWithError("the sushi puzzle has no tree");
        return;
    }

    // The knife lies at (915, 310) on the 1080 x 1920 screen; the boards stand at y 1110.
    rt.GetInput().QueuePointer({0, PointerPhase::Down, Vector2{915, 310}});
    rt.Step(1.f / 60);
    game::DragInteractionHandler& surface = *controller->dragInteractionHandler;
    for (int i = 0; i < 60; ++i) rt.Step(1.f / 60);

    int64_t frames = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        const float x = 210 + 330.f * static_cast<float>(frames % 3);
        const uint64_t before = bench::AllocationCount();
        rt.GetInput().QueuePointer({0, PointerPhase::Drag, Vector2{x, 960}});
        rt.Step(1.f / 60);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["tree_tasks"] = static_cast<double>(TreeTasks(level->BehaviorTree()->Root()));
    state.counters["dragging"] = surface.CurrentItem() != nullptr;
    engine::Time::SetTimeScale(1);
}
BENCHMARK(BM_SushiPuzzleFrameWhileDragging);

}  // namespace

BENCHMARK_MAIN();
