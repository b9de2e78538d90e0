/*
 * Checks the text form of the UI: what Render writes, which numbered elements can be tapped and
 * where, and when the text or its shape counts as changed. Several tests share the screen that
 * MakeScreen builds, a main canvas under a dialog, while others make a small canvas of their own.
 * Taps go by number: Render gives the numbers out, QueueTap takes one, and the next world step
 * delivers it, with button clicks landing in the fixture's log. The change cases run as one
 * parameterised test, each editing an object found by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ITextDescribed.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/platform/ui/UiFixture.h"

namespace uitest {
namespace {

using ui::RectTransform;

// Named and SpriteNamed are public because the change cases call them from lambdas outside the
// class.
class UiTextRendererTest : public UiTest {
public:
    // The object of that name in the screen MakeScreen made (the canvases themselves included).
    engine::GameObject* Named(const std::string& name) {
        // Searches depth first, an object before its children, so the first match wins when a name
        // repeats. It does not look at the active flag, which is how the inactive "Hidden" can be
        // found and switched on. The std::function gives the lambda a name by which it can call
        // itself.
        std::function<engine::GameObject*(engine::Transform*)> find =
            [&](engine::Transform* t) -> engine::GameObject* {
            if (t->gameObject()->name() == name) return t->gameObject();
            for (engine::Transform* k : t->Children())
                if (engine::GameObject* go = find(k)) return go;
            return nullptr;
        };
        // Main is searched before the dialog. In a test that did not call MakeScreen the list is
        // empty and the result is null.
        for (RectTransform* root : roots)
            if (engine::GameObject* go = find(root)) return go;
        return nullptr;
    }
    // The name given here is what the renderer prints: "bg" comes out as "image bg".
    ui::Sprite* SpriteNamed(const std::string& name) {
        return static_cast<ui::Sprite*>(
            world.rt().Assets().Add("Sprites/" + name, ui::Sprite::Create(name, 16, 16)));
    }

protected:
    ui::Image* ImageOf(RectTransform* r) { return r->gameObject()->GetComponent<ui::Image>(); }
    ui::Text* MakeText(const std::string& name, engine::Transform* parent, engine::Rect r,
                       const std::string& text) {
        auto* t = Add<ui::Text>(MakeRect(name, parent, r));
        t->text = text;
        // Keeps a label from taking the hit meant for the button beneath it.
        t->raycastTarget = false;
        return t;
    }
    ui::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Rect r,
                           const std::string& label) {
        RectTransform* b = MakeImage(name, parent, r);
        // An empty label makes no child text at all, so the renderer has to name the button by its
        // sprite, as in "button <gear>".
        if (!label.empty()) MakeText(name + "Label", b, {0, 0, r.width, r.height}, label);
        auto* button = Add<ui::Button>(b);
        // The name is captured by value because the listener outlives this call.
        button->onClick.AddListener([this, name] { log.push_back(name + " clicked"); });
        return button;
    }

    // A main screen and, over it, a dialog whose dim layer covers everything.
    void MakeScreen() {
        // The dialog is created first but has the higher sorting order, so its place at the end of
        // the text must come from the order and not from creation.
        RectTransform* dialog = MakeCanvas("Dialog", 10);
        RectTransform* main = MakeCanvas("Main", 0);
        roots = {main, dialog};

        RectTransform* bg = MakeImage("Bg", main, {0, 0, 200, 100});
        ImageOf(bg)->sprite = SpriteNamed("bg");
        // The tags and the line break test the clean-up of rich text: it is printed as "Score 5 /
        // Best 9".
        MakeText("Score", bg, {0, 80, 100, 20}, "Score <b>5</b>\nBest 9");
        MakeButton("Play", main, {10, 10, 50, 20}, "Play");
        MakeButton("Gear", main, {150, 70, 30, 30}, "")->GetComponent<ui::Image>()->sprite =
            SpriteNamed("gear");
        // Four texts in this part must stay out of the output, each for its own reason: "Hidden"
        // is inactive, "Ghost" is in a group with alpha 0, "Away" starts at x 500 on a screen 200
        // wide, and "Empty" has nothing to show.
        MakeText("Hidden", main, {0, 0, 50, 10}, "hidden")->gameObject()->SetActive(false);
        RectTransform* faded = MakeRect("Faded", main, {0, 0, 200, 100});
        faded->gameObject()->AddComponent<ui::CanvasGroup>()->alpha = 0;
        MakeText("Ghost", faded, {0, 0, 50, 10}, "ghost");
        MakeText("Away", main, {500, 0, 50, 10}, "off screen");
        MakeText("Empty", main, {0, 0, 50, 10}, "");
        auto* bar = ImageOf(MakeImage("Bar", main, {0, 40, 200, 10}));
        bar->sprite = SpriteNamed("bar");
        bar->type = ui::Image::Type::Filled;
        bar->fillAmount = 0.5f;

        // This image is a raycast target as large as the screen and lies above the main canvas,
        // which is why Play and Gear are reported as blocked.
        dim = MakeImage("Dim", dialog, {0, 0, 200, 100});
        ImageOf(dim)->color = {0, 0, 0, 0.5f};
        MakeText("Message", dialog, {50, 50, 100, 30}, "Quit?");
        MakeButton("Yes", dialog, {50, 10, 40, 20}, "Yes");
        ui::Button* no = MakeButton("No", dialog, {110, 10, 40, 20}, "No");
        // A disabled button still gets a number, so it stays in the list as [4].
        no->interactable = false;
    }
    RectTransform* dim = nullptr;
    std::vector<RectTransform*> roots;
    ui::UiTextRenderer renderer;
};

TEST_F(UiTextRendererTest, WritesTheVisibleTreeWithDialogsLast) {
    MakeScreen();
    // Indentation follows the hierarchy, so the score sits one level below its background. A
    // button takes its label into its own line, and the numbers run on from one canvas to the
    // next.
    EXPECT_EQ(
        "screen 200x100\n"
        "canvas Main (order 0)\n"
        "  image bg\n"
        "    \"Score 5 / Best 9\"\n"
        "  [1] button \"Play\" (blocked)\n"
        "  [2] button <gear> (blocked)\n"
        "  image bar fill 0.50\n"
        "canvas Dialog (order 10)\n"
        "  image (Dim)\n"
        "  \"Quit?\"\n"
        "  [3] button \"Yes\"\n"
        "  [4] button \"No\" (disabled)\n",
        renderer.Render());

    // Without the dialog the main buttons can be reached; with input off the header says so.
    dim->parent()->gameObject()->SetActive(false);
    // Switching the event system off changes the header only; the buttons are not marked as
    // blocked.
    events->SetEnabled(false);
    EXPECT_EQ(
        "screen 200x100 (input off)\n"
        "canvas Main (order 0)\n"
        "  image bg\n"
        "    \"Score 5 / Best 9\"\n"
        "  [1] button \"Play\"\n"
        "  [2] button <gear>\n"
        "  image bar fill 0.50\n",
        renderer.Render());
}

TEST_F(UiTextRendererTest, TappingANumberClicksThatButton) {
    MakeScreen();
    renderer.Render();
    ASSERT_EQ(4u, renderer.Tappables().size());
    // The middle of Yes: 50 + 40 / 2 = 70 and 10 + 20 / 2 = 20.
    EXPECT_EQ(engine::Vector2(70, 20), *renderer.PointOf(3));
    // The numbers start at 1 and end at 4 here, so 5 has no point and 0 cannot be queued.
    EXPECT_FALSE(renderer.PointOf(5));
    EXPECT_FALSE(renderer.QueueTap(0));

    // True means that the number is known and its tap is queued, not that a button will react; the
    // click itself comes with the step.
    EXPECT_TRUE(renderer.QueueTap(3));
    world.Step();
    EXPECT_TRUE(renderer.QueueTap(1));  // covered by the dim layer: nothing
    world.Step();
    EXPECT_EQ(Lines({"Yes clicked"}), log);
}

TEST_F(UiTextRendererTest, ACoveredCentreIsTappedWhereTheButtonShows) {
    RectTransform* main = MakeCanvas("Main");
    MakeButton("Play", main, {10, 10, 50, 20}, "Play");
    MakeImage("Sticker", main, {25, 10, 20, 20});  // over the button's middle
    const std::string out = renderer.Render();
    EXPECT_NE(std::string::npos, out.find("[1] button \"Play\"\n")) << out;
    // The button covers x 10 to 60 and y 10 to 30. The sticker hides x 25 to 45 over the full
    // height, the centre (35, 20) included, so the point moves to the free strip on the left, a
    // tenth of the button's width and height in from its corner.
    EXPECT_EQ(engine::Vector2(15, 12), *renderer.PointOf(1));
    renderer.QueueTap(1);
    world.Step();
    EXPECT_EQ(Lines({"Play clicked"}), log);
}

TEST_F(UiTextRendererTest, ASliderShowsWhereItsEndsAreSoATapBetweenThemSetsIt) {
    RectTransform* main = MakeCanvas("Main");
    std::vector<ui::Slider*> sliders;
    // The ends lie on the middle line of the rectangle. Goal runs from x 20 to 120 at y 40 + 5 =
    // 45; Back runs downwards, so its minimum is at the top, y 80, and its maximum at y 0.
    for (auto [name, dir, rect, line] :
         {std::tuple{"Goal", ui::Slider::Direction::LeftToRight, engine::Rect{20, 40, 100, 10},
                     "slider Goal 0.00 [0..10] min at 20,45 max at 120,45"},
          std::tuple{"Back", ui::Slider::Direction::TopToBottom, engine::Rect{150, 0, 10, 80},
                     "slider Back 0.00 [0..10] min at 155,80 max at 155,0"}}) {
        auto* slider = Add<ui::Slider>(MakeImage(name, main, rect));
        slider->direction = dir;
        slider->maxValue = 10;
        sliders.push_back(slider);
        const std::string out = renderer.Render();
        EXPECT_NE(std::string::npos, out.find(line)) << out;
    }
    // (95 - 20) / 100 = 0.75 of the range 0 to 10, which gives 7.5.
    world.Tap({95, 45});  // three quarters of the way
    EXPECT_FLOAT_EQ(sliders[0]->value(), 7.5f);
}

// A bar that says in one line what its pieces show.
class StepsBar : public engine::Behaviour, public ui::ITextDescribed {
public:
    std::string TextLine() const override { return "steps 2 of 3"; }
    bool CoversChildren() const override { return covers; }
    // Read on each call to CoversChildren, so a test can switch it between two renders.
    bool covers = true;
};

TEST_F(UiTextRendererTest, IdenticalLeafSiblingsComeAsOneLineAndABarAsItsOwnLine) {
    RectTransform* main = MakeCanvas("Main");
    RectTransform* row = MakeRect("Row", main, {0, 0, 200, 20});
    ui::Sprite* dot = SpriteNamed("dot");
    ui::Sprite* piece = SpriteNamed("piece");
    // Neighbours with the same sprite and no children, so they fold into one line with a count of
    // 4.
    for (int i = 0; i < 4; ++i) ImageOf(MakeImage("Dot", row, {10.f * i, 0, 10, 10}))->sprite = dot;
    // Not the same: a dot holding a text, a dot filled in part, and two buttons with one label.
    RectTransform* held = MakeImage("Held", row, {50, 0, 10, 10});
    ImageOf(held)->sprite = dot;
    MakeText("Mark", held, {0, 0, 10, 10}, "!");
    // Equal to the first four dots, yet it gets its own line because "Held" stands between them:
    // only a run of neighbours is folded.
    ImageOf(MakeImage("Dot", row, {60, 0, 10, 10}))->sprite = dot;
    auto* part = ImageOf(MakeImage("Part", row, {70, 0, 10, 10}));
    part->sprite = dot;
    part->type = ui::Image::Type::Filled;
    part->fillAmount = 0.5f;
    // Two buttons stay apart even with equal labels, since each needs a number of its own to be
    // tapped by.
    MakeButton("Go", row, {80, 0, 20, 10}, "Go");
    MakeButton("Go", row, {100, 0, 20, 10}, "Go");
    MakeText("Tick", row, {120, 0, 10, 10}, "ok");
    MakeText("Tick", row, {130, 0, 10, 10}, "ok");

    RectTransform* bar = MakeRect("Bar", main, {0, 50, 200, 20});
    auto* steps = bar->gameObject()->AddComponent<StepsBar>();
    for (int i = 0; i < 3; ++i) ImageOf(MakeImage("Piece", bar, {20.f * i, 0, 20, 20}))->sprite = piece;
    // While the bar covers its children this button has neither a line nor a number; it becomes
    // [3] once covers is false.
    MakeButton("Inside", bar, {100, 0, 20, 20}, "Inside");
    // Row has nothing of its own to show, so it gets no line and its children are not indented
    // below it.
    EXPECT_EQ(
        "screen 200x100\n"
        "canvas Main (order 0)\n"
        "  image dot \u00d74\n"
        "  image dot\n"
        "    \"!\"\n"
        "  image dot\n"
        "  image dot fill 0.50\n"
        "  [1] button \"Go\"\n"
        "  [2] button \"Go\"\n"
        "  \"ok\" \u00d72\n"
        "  steps 2 of 3\n",
        renderer.Render());

    // A described object that does not cover its children still shows them.
    steps->covers = false;
    const std::string out = renderer.Render();
    EXPECT_NE(std::string::npos,
              out.find("  steps 2 of 3\n    image piece \u00d73\n    [3] button \"Inside\"\n"))
        << out;
}

struct ChangeCase {
    // Also the last part of the test's name, through the naming lambda at the end of the suite.
    const char* name;
    std::function<void(UiTextRendererTest&)> change;
    const char* shown;   // a part of the screen after the change
    const char* hidden;  // a part gone after it, or null
};

class UiTextRendererChangeTest : public UiTextRendererTest,
                                 public ::testing::WithParamInterface<ChangeCase> {};

// The text is written again exactly when something on screen changed, whatever kind of change.
TEST_P(UiTextRendererChangeTest, TheScreenIsWrittenAgainOnlyWhenTheUiChanged) {
    const ChangeCase& c = GetParam();
    MakeScreen();
    // The first render sets the baseline for the count. A step without an edit must leave both
    // text and count alone, or the single increase checked at the end would not prove that the
    // edit caused it.
    const std::string before = renderer.Render();
    const uint64_t changes = renderer.Changes();
    world.Step();
    EXPECT_EQ(before, renderer.Render());
    EXPECT_EQ(changes, renderer.Changes());

    c.change(*this);
    const std::string after = renderer.Render();
    EXPECT_NE(std::string::npos, after.find(c.shown)) << after;
    if (c.hidden) {
        EXPECT_EQ(std::string::npos, after.find(c.hidden)) << after;
    }
    // An edit counts once even when it touches two places, as when a text leaves one canvas and
    // joins another.
    EXPECT_EQ(changes + 1, renderer.Changes());
}

// The hidden text is null where the edit only adds or moves a line. Some expected parts run over a
// line break on purpose: the newline right after button "No" proves that no "(disabled)" follows,
// and the dialog's header directly before "Quit?" proves that the dim image is gone from between
// them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UiTextRendererChangeTest,
    ::testing::Values(
        ChangeCase{"Activation", [](UiTextRendererTest& t) { t.Named("Hidden")->SetActive(true); },
                   "\"hidden\"", nullptr},
        ChangeCase{"Transform",
                   [](UiTextRendererTest& t) {
                       // Brings the text from x 500 to x 0, inside the screen.
                       RectTransform::Of(t.Named("Away"))->SetAnchoredPosition({0, 0});
                   },
                   "\"off screen\"", nullptr},
        ChangeCase{
            "Text",
            [](UiTextRendererTest& t) { t.Named("Score")->GetComponent<ui::Text>()->text = "Score 6"; },
            "\"Score 6\"", "Score 5"},
        ChangeCase{"Sprite",
                   [](UiTextRendererTest& t) {
                       t.Named("Bg")->GetComponent<ui::Image>()->sprite = t.SpriteNamed("night");
                   },
                   "image night", "image bg"},
        ChangeCase{
            "Fill",
            [](UiTextRendererTest& t) { t.Named("Bar")->GetComponent<ui::Image>()->fillAmount = 0.25f; },
            "image bar fill 0.25", "fill 0.50"},
        ChangeCase{"Colour",
                   [](UiTextRendererTest& t) { t.Named("Dim")->GetComponent<ui::Image>()->color.a = 0; },
                   "canvas Dialog (order 10)\n  \"Quit?\"", "(Dim)"},
        ChangeCase{
            "Interactable",
            [](UiTextRendererTest& t) { t.Named("No")->GetComponent<ui::Button>()->interactable = true; },
            "[4] button \"No\"\n", "(disabled)"},
        ChangeCase{"Hierarchy",
                   [](UiTextRendererTest& t) {
                       // Message joins Main after the bar, so its line is expected right below the
                       // bar's. The text is still on screen, which is why nothing is listed as
                       // hidden.
                       t.Named("Message")->transform()->SetParent(t.Named("Main")->transform(), false);
                   },
                   "image bar fill 0.50\n  \"Quit?\"\n", nullptr},
        ChangeCase{
            "GroupAlpha",
            [](UiTextRendererTest& t) { t.Named("Faded")->GetComponent<ui::CanvasGroup>()->alpha = 1; },
            "\"ghost\"", nullptr},
        ChangeCase{
            "Enabled",
            [](UiTextRendererTest& t) { t.Named("Yes")->GetComponent<ui::Button>()->SetEnabled(false); },
            "image (Yes)", "button \"Yes\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The shape is what stays while values animate: a countdown and its circle change numbers only.
TEST_F(UiTextRendererTest, TheShapeStaysWhileOnlyNumbersChange) {
    RectTransform* main = MakeCanvas("Main");
    auto* circle = ImageOf(MakeImage("Circle", main, {0, 0, 50, 50}));
    circle->type = ui::Image::Type::Filled;
    circle->fillAmount = 0.9f;
    ui::Text* count = MakeText("Count", main, {0, 60, 20, 20}, "5");
    MakeButton("Revive", main, {100, 0, 50, 20}, "Revive");
    renderer.Render();
    const std::string shape = renderer.Shape();
    // The count's own digit must not be in the shape, or each tick would change it.
    EXPECT_EQ(std::string::npos, shape.find('5')) << shape;
    circle->fillAmount = 0.42f;
    // Going from one digit to two must not matter either: a number counts as one place whatever
    // its length.
    count->text = "12";
    renderer.Render();
    EXPECT_EQ(shape, renderer.Shape());
    // A word in place of a number is a different screen, so here the shape has to change.
    count->text = "Go";
    renderer.Render();
    EXPECT_NE(shape, renderer.Shape());
}

}  // namespace
}  // namespace uitest
