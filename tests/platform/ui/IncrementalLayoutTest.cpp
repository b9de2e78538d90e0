// Layout is rebuilt only where an input changed: a steady screen lays out nothing, and each kind
// of change re-lays the groups that depend on it, before the next raycast.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Objects.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace uitest {
namespace {

using ui::RectTransform;

// A column that counts how often it lays out its children.
class CountingColumn : public ui::VerticalLayoutGroup {
public:
    int layouts = 0;
    void SetLayout() override {
        ++layouts;
        VerticalLayoutGroup::SetLayout();
    }
};

class IncrementalLayoutTest : public UiTest {
protected:
    IncrementalLayoutTest() {
        canvas = MakeCanvas("Canvas");
        for (int c = 0; c < 2; ++c) {
            RectTransform* col = MakeRect("Column" + std::to_string(c), canvas, {c * 100.f, 0, 100, 100});
            columns.push_back(Add<CountingColumn>(col));
            columns.back()->childControlHeight = true;
            columns.back()->childForceExpandHeight = false;
            for (int r = 0; r < 3; ++r) {
                RectTransform* row = MakeRect("Row", col, {0, 0, 100, 20});
                Add<ui::LayoutElement>(row)->preferredHeight = 20;
                rows[c].push_back(row);
            }
        }
        RectTransform* loose = MakeRect("Loose", canvas, {0, 0, 10, 10});
        label = Add<ui::Text>(MakeRect("Label", loose, {0, 0, 10, 10}));
        label->text = "idle";
        world.Step();
    }
    // Layouts per column over the next frame.
    std::vector<int> LayoutsOverAFrame() {
        for (auto* c : columns) c->layouts = 0;
        world.Step();
        return {columns[0]->layouts > 0 ? 1 : 0, columns[1]->layouts > 0 ? 1 : 0};
    }

    RectTransform* canvas;
    std::vector<CountingColumn*> columns;
    std::vector<RectTransform*> rows[2];
    ui::Text* label;
};

TEST_F(IncrementalLayoutTest, EachChangeRelaysOnlyTheGroupsThatDependOnIt) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<int> relaid;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, {0, 0}},
        {"a text outside any group", [&] { label->text = "busy"; }, {0, 0}},
        {"a loose element moved",
         [&] {
             label->rectTransform()->SetAnchoredPosition({3, 3});
         },
         {0, 0}},
        {"a layout element's size",
         [&] { rows[0][1]->GetComponent<ui::LayoutElement>()->preferredHeight = 30; },
         {1, 0}},
        {"a child hidden", [&] { rows[1][0]->gameObject()->SetActive(false); }, {0, 1}},
        {"a child shown again", [&] { rows[1][0]->gameObject()->SetActive(true); }, {0, 1}},
        {"children reordered", [&] { rows[1][2]->SetSiblingIndex(0); }, {0, 1}},
        // Gone at the end of the frame that destroys it; laid out without it by the next.
        {"a child destroyed",
         [&] {
             engine::Destroy(rows[0][2]->gameObject());
             world.Step();
         },
         {1, 0}},
        {"a group setting", [&] { columns[1]->spacing = 5; }, {0, 1}},
        {"a laid-out child moved by hand",
         [&] {
             rows[0][0]->SetAnchoredPosition({40, -70});
         },
         {1, 0}},
        {"a child's size",
         [&] {
             rows[1][1]->SetSizeDelta({50, 50});
         },
         {0, 1}},
        {"a text moved into a column",
         [&] { label->transform()->SetParent(columns[0]->transform(), false); },
         {1, 0}},
        {"that text's lines, which its column reads", [&] { label->text = "two\nlines"; }, {1, 0}},
        {"the screen", [&] { world.rt().Device().width = 300; }, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_EQ(LayoutsOverAFrame(), c.relaid);
        EXPECT_EQ(ui::UiSystem::Get().DirtyLayoutCount(), 0u);
    }
    // What the relayouts made of it: the moved child is back in place, the resized one follows
    // its layout element, the spacing counts.
    EXPECT_FLOAT_EQ(rows[0][0]->WorldRect().y, 80);
    EXPECT_FLOAT_EQ(rows[0][1]->WorldRect().height, 30);
    EXPECT_FLOAT_EQ(rows[1][2]->WorldRect().y, 80);  // reordered: the former last row leads
    EXPECT_FLOAT_EQ(rows[1][0]->WorldRect().y, 55);
    EXPECT_FLOAT_EQ(label->rectTransform()->WorldRect().height, 2 * 14 * 1.2f);
}

TEST_F(IncrementalLayoutTest, ATextThatSizesItsButtonIsMeasuredBeforeTheNextTap) {
    RectTransform* button = MakeRect("Button", canvas, {0, 0, 10, 40});
    Add<PressRecorder>(button);
    Add<ui::Image>(button);
    Add<ui::ContentSizeFitter>(button)->horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* layout = Add<ui::VerticalLayoutGroup>(button);
    layout->childControlWidth = true;
    auto* caption = Add<ui::Text>(MakeRect("Caption", button, {0, 0, 10, 40}));
    caption->fontSize = 10;  // 5 units a character
    caption->text = "ok";
    world.Step();
    EXPECT_FLOAT_EQ(button->WorldRect().width, 10);

    // Changed between frames; the tap lands where only the longer caption reaches.
    caption->text = "a longer caption";
    world.Tap({70, 20});
    world.Step();
    EXPECT_FLOAT_EQ(button->WorldRect().width, 80);
    EXPECT_EQ(log, (Lines{"Button:down", "Button:up", "Button:click"}));
}

TEST_F(IncrementalLayoutTest, AScrollPositionSetWhileItsContentIsFilledHolds) {
    RectTransform* view = MakeImage("View", canvas, {0, 0, 100, 100});
    auto* scroll = Add<ui::ScrollRect>(view);
    scroll->horizontal = false;
    RectTransform* content = RectTransform::CreateObject("Content", view);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* grid = Add<ui::GridLayoutGroup>(content);
    grid->cellSize = {100, 50};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    Add<ui::ContentSizeFitter>(content)->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    world.Step();

    // Filled and scrolled in one step, before any frame laid the cells out.
    for (int i = 0; i < 6; ++i) MakeRect("Cell" + std::to_string(i), content, {0, 0, 10, 10});
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->rect().height, 300);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    world.Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    // 200 of the 300 units are hidden; a quarter up from the bottom leaves 150 above the view.
    EXPECT_NEAR(content->WorldRect().yMax(), 100 + 150, 1e-3f);
}

}  // namespace
}  // namespace uitest
