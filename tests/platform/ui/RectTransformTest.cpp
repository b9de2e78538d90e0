/*
 * Checks how anchors, pivot, offsets, scale and parent combine into a world rectangle, and the way
 * back from screen points and world positions to local values. Most tests place rectangles on a
 * canvas covering the 200 x 100 screen and read WorldRect straight after a setter, with no frame
 * in between. Only a change that comes from the canvas itself, its scale or the screen size, is
 * followed by a canvas update or a stepped frame. The last tests load a prefab and sprites through
 * Resources and check that placements, references and native sizes arrive intact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::Vector2;
using ui::RectTransform;

// The tolerance leaves room for float rounding through nested transforms; what names the rectangle
// that failed.
void ExpectRect(const Rect& want, const Rect& got, const std::string& what) {
    EXPECT_NEAR(want.x, got.x, 1e-3f) << what;
    EXPECT_NEAR(want.y, got.y, 1e-3f) << what;
    EXPECT_NEAR(want.width, got.width, 1e-3f) << what;
    EXPECT_NEAR(want.height, got.height, 1e-3f) << what;
}

struct Placement {
    const char* name;
    // The anchors and pivot are fractions, of the parent and of the rectangle itself; the position
    // and size delta are in canvas units.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float scale;
    Rect world;  // on the 200 x 100 screen canvas
};

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheWorldRect) {
    // Size is the anchor span plus sizeDelta, and the pivot lands at its fraction of the anchor
    // span plus anchoredPosition. For "stretch, shrunk" that is 200 - 20 by 100 - 40, or 180 x 60,
    // with the pivot at (100 + 5, 50), so the corner is (105 - 90, 50 - 30) = (15, 20). Scale is
    // applied last, about the pivot: 20 x 10 doubled around (100, 50) begins at (80, 40).
    const Placement cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, 1, {75, 40, 50, 20}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {30, 30}, 1, {10, 5, 30, 30}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, 1, {150, 75, 40, 20}},
        {"pivot moves the rect", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {20, 10}, 1, {100, 40, 20, 10}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {0, 0, 200, 100}},
        {"stretch, shrunk", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, 1, {15, 20, 180, 60}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 10}, 1, {10, 5, 180, 10}},
        {"left column, pivot top", {0, 0}, {0, 1}, {0, 1}, {4, -10}, {30, -10}, 1, {4, 0, 30, 90}},
        {"scaled about its pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {20, 10},
         2,
         {80, 40, 40, 20}},
    };
    RectTransform* canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        RectTransform* r = RectTransform::CreateObject(c.name, canvas);
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchoredPosition);
        r->SetLocalScale({c.scale, c.scale, 1});
        ExpectRect(c.world, r->WorldRect(), c.name);
    }
}

TEST_F(RectTransformTest, OffsetsSetTheCornersAgainstTheAnchors) {
    RectTransform* canvas = MakeCanvas("Canvas");
    RectTransform* r = RectTransform::CreateObject("Panel", canvas);
    r->SetAnchors({0, 0}, {1, 1});
    r->SetOffsetMin({10, 20});
    // Measured from the upper right anchor, so negative values pull the corner inwards: the right
    // edge is 200 - 30 = 170 and the top 100 - 5 = 95.
    r->SetOffsetMax({-30, -5});
    ExpectRect({10, 20, 160, 75}, r->WorldRect(), "offsets");
    EXPECT_EQ(Vector2(10, 20), r->offsetMin());
    EXPECT_EQ(Vector2(-30, -5), r->offsetMax());
    // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -5 - 20 = -25.
    EXPECT_EQ(Vector2(-40, -25), r->sizeDelta());
}

TEST_F(RectTransformTest, NestedRectsFollowTheirParentWhenItChanges) {
    RectTransform* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas, {20, 10, 100, 50});
    RectTransform* inset = RectTransform::CreateObject("Inset", panel);
    inset->SetAnchors({0, 0}, {1, 1});
    inset->SetOffsetMin({5, 5});
    inset->SetOffsetMax({-5, -5});
    RectTransform* badge = RectTransform::CreateObject("Badge", inset);
    // Both anchors and the pivot sit in the upper right corner, so the badge keeps its size and
    // shares that corner with the inset.
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({10, 10});
    ExpectRect({25, 15, 90, 40}, inset->WorldRect(), "inset");
    ExpectRect({105, 45, 10, 10}, badge->WorldRect(), "badge");

    // Growing the panel stretches the inset and carries the badge to the new corner.
    panel->SetSizeDelta({150, 80});
    panel->SetPivot({0.5f, 0.5f});  // the anchored position now places the centre
    // The anchored position is still (20, 10) but now marks the centre, so the corner is (20 - 75,
    // 10 - 40).
    ExpectRect({-55, -30, 150, 80}, panel->WorldRect(), "panel");
    ExpectRect({-50, -25, 140, 70}, inset->WorldRect(), "inset after");
    // The inset now ends at (90, 45), and the 10 x 10 badge lies just inside that corner.
    ExpectRect({80, 35, 10, 10}, badge->WorldRect(), "badge after");
}

TEST_F(RectTransformTest, ReparentingKeepsLocalValuesOrTheWorldPlacement) {
    RectTransform* canvas = MakeCanvas("Canvas");
    RectTransform* a = MakeRect("A", canvas, {0, 0, 100, 100});
    RectTransform* b = MakeRect("B", canvas, {50, 20, 100, 50});
    RectTransform* item = MakeRect("Item", a, {10, 10, 20, 20});

    // With false the local values stay and the item jumps in the world, to B's corner plus its own
    // offset: (50 + 10, 20 + 10).
    item->SetParent(b, false);
    EXPECT_EQ(Vector2(10, 10), item->anchoredPosition());
    ExpectRect({60, 30, 20, 20}, item->WorldRect(), "local kept");

    // With true the item stays put in the world and its anchored position is recomputed; A's
    // corner is the origin, so it equals the world corner.
    item->SetParent(a, true);
    ExpectRect({60, 30, 20, 20}, item->WorldRect(), "world kept");
    EXPECT_NEAR(60, item->anchoredPosition().x, 1e-4f);
    EXPECT_NEAR(30, item->anchoredPosition().y, 1e-4f);
}

TEST_F(RectTransformTest, SettingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform* canvas = MakeCanvas("Canvas");
    RectTransform* r = MakeRect("R", canvas, {0, 0, 20, 20});
    // The canvas's own origin is the screen centre.
    r->SetLocalPosition({-90, -40, 0});
    // The centre is at (100, 50), so the local position (-90, -40) is world (10, 10), which is
    // also the distance from the bottom-left anchor.
    EXPECT_NEAR(10, r->anchoredPosition().x, 1e-4f);
    EXPECT_NEAR(10, r->anchoredPosition().y, 1e-4f);
    // World space this time: the pivot, here the bottom-left corner, lands on the given point.
    r->SetPosition({30, 30, 0});
    ExpectRect({30, 30, 20, 20}, r->WorldRect(), "world position");
}

TEST_F(RectTransformTest, ScreenPointToLocalPoint) {
    RectTransform* canvas = MakeCanvas("Canvas");
    RectTransform* r = MakeRect("R", canvas, {50, 20, 100, 40});
    r->SetPivot({0.5f, 0.5f});
    // Moves the centred pivot to (100, 40), so the rectangle again covers x 50 to 150 and y 20 to
    // 60.
    r->SetAnchoredPosition({100, 40});
    struct Case {
        Vector2 screen, local;
        bool inside;
    };
    // Local points are measured from the pivot. The lower left corner counts as inside and the
    // upper right one does not, so two rectangles sharing an edge do not both contain a point on
    // it.
    const Case cases[] = {{{100, 40}, {0, 0}, true},
                          {{50, 20}, {-50, -20}, true},
                          {{149, 59}, {49, 19}, true},
                          {{150, 60}, {50, 20}, false},
                          {{10, 90}, {-90, 50}, false}};
    for (const auto& c : cases) {
        Vector2 local;
        // Conversion works on the rectangle's plane, so it succeeds for points outside the
        // rectangle too; containment is a separate question.
        ASSERT_TRUE(ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(r, c.screen, local));
        EXPECT_NEAR(c.local.x, local.x, 1e-4f);
        EXPECT_NEAR(c.local.y, local.y, 1e-4f);
        EXPECT_EQ(c.inside, ui::RectTransformUtility::RectangleContainsScreenPoint(r, c.screen));
    }

    // Turned a quarter anticlockwise and doubled, the local axes turn and shrink with it.
    r->SetLocalRotationZ(90);
    r->SetLocalScale({2, 2, 1});
    Vector2 local;
    // The point is (0, 20) from the pivot. Undoing the quarter turn gives (20, 0), and undoing the
    // doubling gives (10, 0).
    ASSERT_TRUE(ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {100, 60}, local));
    EXPECT_NEAR(10, local.x, 1e-3f);
    EXPECT_NEAR(0, local.y, 1e-3f);

    r->SetLocalScale({0, 0, 1});
    // A zero scale squashes the rectangle to a point, so there is no inverse to map the screen
    // point back through.
    EXPECT_FALSE(ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {100, 60}, local));
}

TEST_F(RectTransformTest, CanvasScalerMatchesWidthOrHeightInLogSpace) {
    struct Case {
        ui::CanvasScaler::ScreenMatchMode mode;
        // Blends the two ratios by their logarithms: 0 takes the width's, 1 the height's, and 0.5
        // gives 2^0.5, not the plain average 1.5. Expand takes the smaller ratio and Shrink the
        // larger.
        float match;
        float scale;
    };
    // Screen 200 x 100 against a 100 x 100 reference: width says 2, height says 1.
    const Case cases[] = {{ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
                          {ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1},
                          {ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.f)},
                          {ui::CanvasScaler::ScreenMatchMode::Expand, 0, 1},
                          {ui::CanvasScaler::ScreenMatchMode::Shrink, 0, 2}};
    for (const auto& c : cases) {
        auto* go = engine::GameObject::Create("Scaled");
        auto* scaler = go->AddComponent<ui::CanvasScaler>();
        scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {100, 100};
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        auto* canvas = go->AddComponent<ui::Canvas>();
        // Applies the scaler's settings at once, so the scale can be read without stepping a
        // frame.
        ui::Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(c.scale, canvas->scaleFactor(), 1e-5f);
        // Whatever the scale, the canvas covers the screen and its units shrink to fit.
        ExpectRect({0, 0, 200, 100}, canvas->rectTransform()->WorldRect(), "canvas");
        // A larger scale means fewer units across the same screen: at scale 2 the canvas is 100
        // units wide.
        EXPECT_NEAR(200 / c.scale, canvas->rectTransform()->rect().width, 1e-3f);
        engine::DestroyImmediate(go);
    }
}

TEST_F(RectTransformTest, CanvasFollowsTheScreenSize) {
    RectTransform* canvas = MakeCanvas("Canvas");
    RectTransform* full = RectTransform::CreateObject("Full", canvas);
    full->SetAnchors({0, 0}, {1, 1});
    world.rt().Device().width = 300;
    world.rt().Device().height = 600;
    // The new device size reaches the canvas during the frame; the stretched child then follows
    // through its anchors.
    world.Step();
    ExpectRect({0, 0, 300, 600}, full->WorldRect(), "after the screen changed");
}

TEST_F(RectTransformTest, LoaderBuildsRectsFromContent) {
    RectTransform* canvas = MakeCanvas("Canvas");
    auto* prefab = engine::Resources::Load<engine::Prefab>("Ui/Panel");
    // Stops the test here, since the next line would dereference the null prefab.
    ASSERT_NE(nullptr, prefab);
    engine::GameObject* panel = engine::Instantiate(prefab->Root(), canvas);
    RectTransform* r = RectTransform::Of(panel);
    ASSERT_NE(nullptr, r);
    ExpectRect({10, 10, 180, 80}, r->WorldRect(), "panel");

    engine::GameObject* play = r->Find("Play")->gameObject();
    // The button's right edge is at 185 and its bottom at 15, 5 units inside the panel's edges at
    // 190 and 10. The label fills the button exactly.
    ExpectRect({145, 15, 40, 20}, RectTransform::Of(play)->WorldRect(), "play");
    ExpectRect({145, 15, 40, 20}, RectTransform::Of(r->Find("Play/Label")->gameObject())->WorldRect(),
               "label");
    auto* button = play->GetComponent<ui::Button>();
    ASSERT_NE(nullptr, button);
    // The reference held by the instantiated button must point to the image on the same instance.
    EXPECT_EQ(play->GetComponent<ui::Image>(), button->targetGraphic.Get());
    EXPECT_EQ("Play", play->GetComponent<ui::Image>()->sprite->name());
    ExpectRect({90, 45, 20, 10}, RectTransform::Of(r->Find("Icon")->gameObject())->WorldRect(), "icon");

    // A copy of the live panel keeps every placement.
    engine::GameObject* copy = engine::Instantiate(panel, canvas);
    // Looked up through the copy, not the first panel, so a wrong placement in the cloned children
    // would show.
    ExpectRect({145, 15, 40, 20},
               RectTransform::Of(RectTransform::Of(copy)->Find("Play")->gameObject())->WorldRect(),
               "copied play");
}

TEST_F(RectTransformTest, NativeSizeUsesPixelsPerUnit) {
    RectTransform* canvas = MakeCanvas("Canvas");
    struct Case {
        const char* path;
        const char* name;
        Vector2 size;
    };
    // A sprite's name need not match its path: Sprites/Half loads one called half_res. Sizes are
    // in canvas units.
    const Case cases[] = {{"Sprites/Play", "Play", {64, 32}}, {"Sprites/Half", "half_res", {32, 16}}};
    for (const auto& c : cases) {
        auto* img = Add<ui::Image>(RectTransform::CreateObject(c.name, canvas));
        img->sprite = engine::Resources::Load<ui::Sprite>(c.path);
        ASSERT_TRUE(img->sprite) << c.path;
        EXPECT_EQ(c.name, img->sprite->name());
        img->SetNativeSize();
        // The comparison is exact, without the tolerance used for rectangles, as these sizes are
        // whole numbers that a float holds exactly.
        EXPECT_EQ(c.size, img->rectTransform()->rect().size()) << c.path;
    }
}

}  // namespace
}  // namespace uitest
