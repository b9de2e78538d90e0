#include <gtest/gtest.h>

#include <tuple>

#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/platform/ui/UiFixture.h"

namespace uitest {
namespace {

using ui::RectTransform;

class UiTextRendererTest : public UiTest {
  protected:
    ui::Sprite* SpriteNamed(const std::string& name) {
        return static_cast<ui::Sprite*>(
            world.rt().Assets().Add("Sprites/" + name, ui::Sprite::Create(name, 16, 16)));
    }
    ui::Image* ImageOf(RectTransform* r) { return r->gameObject()->GetComponent<ui::Image>(); }
    ui::Text* MakeText(const std::string& name, engine::Transform* parent, engine::Rect r,
                       const std::string& text) {
        auto* t = Add<ui::Text>(MakeRect(name, parent, r));
        t->text = text;
        t->raycastTarget = false;
        return t;
    }
    ui::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Rect r,
                           const std::string& label) {
        RectTransform* b = MakeImage(name, parent, r);
        if (!label.empty()) MakeText(name + "Label", b, {0, 0, r.width, r.height}, label);
        auto* button = Add<ui::Button>(b);
        button->onClick.AddListener([this, name] { log.push_back(name + " clicked"); });
        return button;
    }

    // A main screen and, over it, a dialog whose dim layer covers everything.
    void MakeScreen() {
        RectTransform* dialog = MakeCanvas("Dialog", 10);
        RectTransform* main = MakeCanvas("Main", 0);

        RectTransform* bg = MakeImage("Bg", main, {0, 0, 200, 100});
        ImageOf(bg)->sprite = SpriteNamed("bg");
        MakeText("Score", bg, {0, 80, 100, 20}, "Score <b>5</b>\nBest 9");
        MakeButton("Play", main, {10, 10, 50, 20}, "Play");
        MakeButton("Gear", main, {150, 70, 30, 30}, "")->GetComponent<ui::Image>()->sprite =
            SpriteNamed("gear");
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

        dim = MakeImage("Dim", dialog, {0, 0, 200, 100});
        ImageOf(dim)->color = {0, 0, 0, 0.5f};
        MakeText("Message", dialog, {50, 50, 100, 30}, "Quit?");
        MakeButton("Yes", dialog, {50, 10, 40, 20}, "Yes");
        ui::Button* no = MakeButton("No", dialog, {110, 10, 40, 20}, "No");
        no->interactable = false;
    }
    RectTransform* dim = nullptr;
    ui::UiTextRenderer renderer;
};

TEST_F(UiTextRendererTest, WritesTheVisibleTreeWithDialogsLast) {
    MakeScreen();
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
    EXPECT_EQ(engine::Vector2(70, 20), *renderer.PointOf(3));
    EXPECT_FALSE(renderer.PointOf(5));
    EXPECT_FALSE(renderer.QueueTap(0));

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
    EXPECT_EQ(engine::Vector2(15, 12), *renderer.PointOf(1));
    renderer.QueueTap(1);
    world.Step();
    EXPECT_EQ(Lines({"Play clicked"}), log);
}

TEST_F(UiTextRendererTest, ASliderShowsWhereItsEndsAreSoATapBetweenThemSetsIt) {
    RectTransform* main = MakeCanvas("Main");
    std::vector<ui::Slider*> sliders;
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
    world.Tap({95, 45});  // three quarters of the way
    EXPECT_FLOAT_EQ(sliders[0]->value(), 7.5f);
}

}  // namespace
}  // namespace uitest
