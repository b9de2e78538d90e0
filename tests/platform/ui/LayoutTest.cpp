/*
 * Checks where the layout groups put their children: a test builds a small hierarchy on a canvas,
 * sets the group's options, lets a rebuild run and compares world rectangles with numbers worked
 * out by hand. The fixture supplies the canvas and records the children it makes in child order,
 * so the i-th expectation belongs to the i-th child. World y grows upwards, so a column that fills
 * from the top gives its first child the highest y. Setting an option moves nothing by itself; a
 * forced rebuild or a stepped frame has to come before the new positions are read.
 */
#include <gtest/gtest.h>

#include "platform/engine/Objects.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::Rect;
using ui::RectTransform;
using ui::TextAnchor;

// The tolerance absorbs float rounding. The text in what is printed on failure, which is how a
// failing child is told apart inside the loops.
void ExpectRect(const Rect& want, const Rect& got, const std::string& what) {
    EXPECT_NEAR(want.x, got.x, 1e-3f) << what;
    EXPECT_NEAR(want.y, got.y, 1e-3f) << what;
    EXPECT_NEAR(want.width, got.width, 1e-3f) << what;
    EXPECT_NEAR(want.height, got.height, 1e-3f) << what;
}

class LayoutTest : public UiTest {
protected:
    LayoutTest() { canvas = MakeCanvas("Canvas"); }
    // A group's rectangle at the screen's bottom-left with three 30 x 20 children.
    RectTransform* MakeGroup(Rect r, int children = 3) {
        RectTransform* g = MakeRect("Group", canvas, r);
        for (int i = 0; i < children; ++i)
            kids.push_back(MakeRect("C" + std::to_string(i), g, {0, 0, 30, 20}));
        return g;
    }
    RectTransform* canvas;
    // MakeGroup only appends, so a test that builds several groups must clear this first, or index
    // i would still reach a child of an earlier group.
    std::vector<RectTransform*> kids;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithSpacingPaddingAndAlignment) {
    struct Case {
        const char* name;
        TextAnchor align;
        float spacing;
        // Given as left, right, top, bottom: {5, 0, 5, 0} starts the row at x 5 and puts its
        // 20-high children at y 50 - 5 - 20 = 25.
        ui::RectOffset padding;
        bool expandWidth, controlWidth, controlHeight;
        // One left edge per child; y, width and height are shared, since the children of a row
        // differ only in x.
        float x[3];
        float y, w, h;
    };
    // The row is 200 x 50. Unexpanded with spacing 10 it needs 3 * 30 + 2 * 10 = 110, so centring
    // starts it at (200 - 110) / 2 = 45. Expanded, a slot is (200 - 20) / 3 = 60 wide, giving
    // steps of 70; a child that keeps its width of 30 sits 15 into its slot when centred, while a
    // controlled one takes the whole 60.
    const Case cases[] = {
        {"upper left, padded",
         TextAnchor::UpperLeft,
         10,
         {5, 0, 5, 0},
         false,
         false,
         false,
         {5, 45, 85},
         25,
         30,
         20},
        {"middle centre", TextAnchor::MiddleCenter, 10, {}, false, false, false, {45, 85, 125}, 15, 30, 20},
        {"lower right, padded",
         TextAnchor::LowerRight,
         0,
         {0, 10, 0, 4},
         false,
         false,
         false,
         {100, 130, 160},
         4,
         30,
         20},
        {"expanded slots", TextAnchor::UpperLeft, 10, {}, true, false, false, {0, 70, 140}, 30, 30, 20},
        {"expanded slots, centred",
         TextAnchor::MiddleCenter,
         10,
         {},
         true,
         false,
         false,
         {15, 85, 155},
         15,
         30,
         20},
        {"controlled width", TextAnchor::UpperLeft, 10, {}, true, true, false, {0, 70, 140}, 30, 60, 20},
        {"controlled height", TextAnchor::UpperLeft, 10, {}, false, false, true, {0, 40, 80}, 0, 30, 50},
    };
    for (const auto& c : cases) {
        kids.clear();
        RectTransform* g = MakeGroup({0, 0, 200, 50});
        auto* h = Add<ui::HorizontalLayoutGroup>(g);
        h->childAlignment = c.align;
        h->spacing = c.spacing;
        h->padding = c.padding;
        h->childForceExpandWidth = c.expandWidth;
        // On for the whole table, but it changes a child's size only where the height is
        // controlled as well: there the child fills the 50 units, elsewhere it keeps its 20 and is
        // aligned within them.
        h->childForceExpandHeight = true;
        h->childControlWidth = c.controlWidth;
        h->childControlHeight = c.controlHeight;
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(g);
        for (int i = 0; i < 3; ++i)
            ExpectRect({c.x[i], c.y, c.w, c.h}, kids[i]->WorldRect(),
                       std::string(c.name) + " #" + std::to_string(i));
        engine::DestroyImmediate(g->gameObject());
    }
}

TEST_F(LayoutTest, VerticalGroupSizesControlledChildrenFromTheirLayoutElements) {
    RectTransform* g = MakeGroup({0, 0, 100, 100});
    auto* v = Add<ui::VerticalLayoutGroup>(g);
    v->spacing = 5;
    v->padding.top = 2;
    v->childControlWidth = v->childControlHeight = true;
    // With this on, the 28 units left over would be shared out among the rows and the heights
    // below would no longer be the preferred ones.
    v->childForceExpandHeight = false;
    const float heights[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) Add<ui::LayoutElement>(kids[i])->preferredHeight = heights[i];
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(g);
    // Worked down from the top edge: 100 - 2 - 10 = 88, then 88 - 5 - 20 = 63, then 63 - 5 - 30 =
    // 28.
    ExpectRect({0, 88, 100, 10}, kids[0]->WorldRect(), "first");
    ExpectRect({0, 63, 100, 20}, kids[1]->WorldRect(), "second");
    ExpectRect({0, 28, 100, 30}, kids[2]->WorldRect(), "third");
    // Axis 1 is vertical. The sum holds the top padding, the three rows and the two gaps between
    // them, 72 in all.
    EXPECT_FLOAT_EQ(2 + 10 + 20 + 30 + 2 * 5, v->GetPreferredSize(1));
}

TEST_F(LayoutTest, ChangesApplyAtOnceWhenRebuiltAndOtherwiseByTheNextFrame) {
    RectTransform* g = MakeGroup({0, 0, 200, 50});
    auto* h = Add<ui::HorizontalLayoutGroup>(g);
    // Expanded slots would put the second child at 70 instead of 30 + 10 = 40.
    h->childForceExpandWidth = false;
    h->spacing = 10;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(g);
    EXPECT_FLOAT_EQ(40, kids[1]->WorldRect().x);

    h->spacing = 15;
    // Still the old place: reading a rectangle does not trigger the pending layout.
    EXPECT_FLOAT_EQ(40, kids[1]->WorldRect().x);
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(g);
    EXPECT_FLOAT_EQ(45, kids[1]->WorldRect().x);

    // Every frame rebuilds: a tweened spacing, a hidden child, a child that ignores layout.
    h->spacing = 0;
    kids[0]->gameObject()->SetActive(false);
    // An ignored child takes no slot and is not moved, so the position set by hand on the next
    // line survives the frame.
    Add<ui::LayoutElement>(kids[1])->ignoreLayout = true;
    kids[1]->SetAnchoredPosition({170, 0});
    world.Step();
    // With the first child hidden and the second ignored, the third is the only one laid out and
    // starts the row.
    EXPECT_FLOAT_EQ(0, kids[2]->WorldRect().x);
    EXPECT_FLOAT_EQ(170, kids[1]->WorldRect().x);
}

TEST_F(LayoutTest, GridFillsCellsFromTheStartCorner) {
    struct Case {
        const char* name;
        ui::GridLayoutGroup::Constraint constraint;
        ui::GridLayoutGroup::Corner corner;
        TextAnchor align;
        float x[5], y[5];
    };
    using C = ui::GridLayoutGroup::Constraint;
    using K = ui::GridLayoutGroup::Corner;
    // Cells are 40 x 20 with gaps of 5, so columns step by 45 and rows by 25. Flexible fits four
    // columns: 4 * 40 + 3 * 5 = 175, centred at (200 - 175) / 2 = 12.5, and the fifth cell starts
    // a second row at the left rather than being centred alone. From the lower right, the 85 x 70
    // block still hangs at the upper left, so its first cell is at (45, 30).
    const Case cases[] = {
        {"two columns",
         C::FixedColumnCount,
         K::UpperLeft,
         TextAnchor::UpperLeft,
         {0, 45, 0, 45, 0},
         {80, 80, 55, 55, 30}},
        {"as many as fit, centred",
         C::Flexible,
         K::UpperLeft,
         TextAnchor::MiddleCenter,
         {12.5f, 57.5f, 102.5f, 147.5f, 12.5f},
         {52.5f, 52.5f, 52.5f, 52.5f, 27.5f}},
        {"from the lower right",
         C::FixedColumnCount,
         K::LowerRight,
         TextAnchor::UpperLeft,
         {45, 0, 45, 0, 45},
         {30, 30, 55, 55, 80}},
    };
    for (const auto& c : cases) {
        kids.clear();
        RectTransform* g = MakeGroup({0, 0, 200, 100}, 5);
        auto* grid = Add<ui::GridLayoutGroup>(g);
        grid->cellSize = {40, 20};
        grid->spacing = {5, 5};
        grid->constraint = c.constraint;
        // Counts only for the fixed column cases; the flexible one ends up with four columns in
        // spite of it.
        grid->constraintCount = 2;
        grid->startCorner = c.corner;
        grid->childAlignment = c.align;
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(g);
        for (int i = 0; i < 5; ++i)
            ExpectRect({c.x[i], c.y[i], 40, 20}, kids[i]->WorldRect(),
                       std::string(c.name) + " #" + std::to_string(i));
        engine::DestroyImmediate(g->gameObject());
    }
}

TEST_F(LayoutTest, ContentSizeFitterGrowsTheContentToItsLayout) {
    RectTransform* content = RectTransform::CreateObject("Content", canvas);
    // Stretched along the parent's top edge with the pivot on that edge, so added height can only
    // extend downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* v = Add<ui::VerticalLayoutGroup>(content);
    v->padding.top = v->padding.bottom = 10;
    v->spacing = 5;
    v->childControlHeight = v->childControlWidth = true;
    v->childForceExpandHeight = false;
    Add<ui::ContentSizeFitter>(content)->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        Add<ui::LayoutElement>(RectTransform::CreateObject("Row", content))->preferredHeight = 30;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(10 + 10 + 4 * 30 + 3 * 5, content->rect().height);
    // The top stays at 100, so a height of 155 puts the bottom at -55, below the canvas. The first
    // row lies under the top padding at 100 - 10 - 30 = 60.
    ExpectRect({0, -55, 200, 155}, content->WorldRect(), "content hangs from the top");
    ExpectRect({0, 60, 200, 30}, RectTransform::Of(content->GetChild(0)->gameObject())->WorldRect(),
               "first row");
}

}  // namespace
}  // namespace uitest
