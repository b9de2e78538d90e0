// Frame cost of a steady UI of 300 elements (images, texts and buttons under nested canvases,
// with layout groups) while one pointer event a frame is routed to a button; the same screen
// with one text changing every frame; the same screen written as text.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTextRenderer.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/AllocCounter.h"

using engine::GameObject;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::Vector2;
using ui::RectTransform;

namespace {

engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = "/nonexistent";
    return o;
}

struct Screen {
    ui::EventSystem* events = nullptr;
    ui::Button* target = nullptr;
    ui::Text* changing = nullptr;  // a row's label in a column that sizes its rows
    Vector2 targetPoint;
    int elements = 0;
    int clicks = 0;
};

// A root canvas with a scaler and three nested canvases (one drawn as its own layer), each
// holding a column of rows: an image, a text, and a button with a label.
Screen Build() {
    Screen s;
    s.events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    GameObject* root = GameObject::Create("Root");
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    root->AddComponent<ui::Canvas>();
    ++s.elements;
    for (int c = 0; c < 3; ++c) {
        RectTransform* panel = RectTransform::CreateObject("Panel" + std::to_string(c), root->transform());
        panel->SetAnchors({c / 3.f, 0}, {(c + 1) / 3.f, 1});
        auto* canvas = panel->gameObject()->AddComponent<ui::Canvas>();
        canvas->overrideSorting = c == 2;
        canvas->sortingOrder = c == 2 ? 5 : 0;
        auto* column = panel->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
        column->spacing = 4;
        column->childControlWidth = column->childControlHeight = true;
        ++s.elements;
        for (int r = 0; r < 25; ++r) {
            RectTransform* row = RectTransform::CreateObject("Row", panel);
            row->gameObject()->AddComponent<ui::Image>();
            RectTransform* label = RectTransform::CreateObject("Label", row);
            label->SetAnchors({0, 0}, {0.5f, 1});
            auto* text = label->gameObject()->AddComponent<ui::Text>();
            text->text = "Row " + std::to_string(r);
            text->raycastTarget = false;
            RectTransform* b = RectTransform::CreateObject("Button", row);
            b->SetAnchors({0.5f, 0}, {1, 1});
            b->gameObject()->AddComponent<ui::Image>();
            auto* button = b->gameObject()->AddComponent<ui::Button>();
            RectTransform* caption = RectTransform::CreateObject("Caption", b);
            caption->SetAnchors({0, 0}, {1, 1});
            auto* ct = caption->gameObject()->AddComponent<ui::Text>();
            ct->text = "Go";
            ct->raycastTarget = false;
            s.elements += 4;
            if (c == 1 && r == 12) s.target = button;
            if (c == 0 && r == 7) s.changing = text;
        }
    }
    return s;
}

// A whole engine frame: input, the UI's two refreshes, the routing, every behaviour's hooks.
void BM_UiFrameWithOnePointerEvent(benchmark::State& state) {
    engine::Runtime rt(Options());
    ui::RegisterTypes(rt.Types());
    Screen s = Build();
    s.target->onClick.AddListener([&s] { ++s.clicks; });
    for (int i = 0; i < 10; ++i) rt.Step(1.f / 60);  // warm: capacities settle
    s.targetPoint = s.target->rectTransform()->WorldRect().center();

    int64_t frames = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        // Down and up on alternate frames: a click every second frame.
        const PointerEvent e{0, frames % 2 ? PointerPhase::Up : PointerPhase::Down, s.targetPoint};
        const uint64_t before = bench::AllocationCount();
        rt.GetInput().QueuePointer(e);
        rt.Step(1.f / 60);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["elements"] = s.elements;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["clicks_per_frame"] = static_cast<double>(s.clicks) / static_cast<double>(frames + 10);
}
BENCHMARK(BM_UiFrameWithOnePointerEvent);

// The same frame while a label changes every frame, so that its column is laid out again.
void BM_UiFrameWithOneTextChanging(benchmark::State& state) {
    engine::Runtime rt(Options());
    ui::RegisterTypes(rt.Types());
    Screen s = Build();
    // The label sizes its row, which the column sizes: a change of text is a change of layout.
    s.changing->rectTransform()
        ->parent()
        ->gameObject()
        ->AddComponent<ui::VerticalLayoutGroup>()
        ->childControlHeight = true;
    for (int i = 0; i < 10; ++i) rt.Step(1.f / 60);
    s.targetPoint = s.target->rectTransform()->WorldRect().center();
    static constexpr const char* TEXTS[2] = {"Row seven", "Row 7 (new)"};

    int64_t frames = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        const PointerEvent e{0, frames % 2 ? PointerPhase::Up : PointerPhase::Down, s.targetPoint};
        const uint64_t before = bench::AllocationCount();
        s.changing->text = TEXTS[frames % 2];
        rt.GetInput().QueuePointer(e);
        rt.Step(1.f / 60);
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_UiFrameWithOneTextChanging);

// The UI's own share of a frame: the refresh before routing, one event routed, the refresh after.
void BM_UiRefreshAndRoute(benchmark::State& state) {
    engine::Runtime rt(Options());
    ui::RegisterTypes(rt.Types());
    Screen s = Build();
    s.target->onClick.AddListener([&s] { ++s.clicks; });
    for (int i = 0; i < 10; ++i) rt.Step(1.f / 60);
    s.targetPoint = s.target->rectTransform()->WorldRect().center();
    ui::UiSystem& uiSystem = ui::UiSystem::Get();

    int64_t frames = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        const PointerEvent e{0, frames % 2 ? PointerPhase::Up : PointerPhase::Down, s.targetPoint};
        const uint64_t before = bench::AllocationCount();
        uiSystem.UpdateCanvases();
        s.events->ProcessEvent(e);
        uiSystem.UpdateCanvases();
        allocs += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["clicks_per_frame"] = static_cast<double>(s.clicks) / static_cast<double>(frames);
}
BENCHMARK(BM_UiRefreshAndRoute);

// The screen as the text front end writes it, once per redraw.
void BM_UiTextRender(benchmark::State& state) {
    engine::Runtime rt(Options());
    ui::RegisterTypes(rt.Types());
    Screen s = Build();
    for (int i = 0; i < 10; ++i) rt.Step(1.f / 60);
    ui::UiTextRenderer renderer;
    size_t bytes = 0;
    for (auto _ : state) bytes = renderer.Render().size();
    state.counters["elements"] = s.elements;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["tappables"] = static_cast<double>(renderer.Tappables().size());
}
BENCHMARK(BM_UiTextRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
