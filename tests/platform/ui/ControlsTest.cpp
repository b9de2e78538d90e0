/*
 * Operates a toggle and a slider through simulated taps and drags and checks their state, their
 * visuals and the changes they report. Each test places a control on the canvas made by the
 * fixture's constructor and collects the reported values in a list. That list shows both missing
 * and surplus notifications.
 */
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace uitest {
namespace {

using ui::RectTransform;

class ControlsTest : public UiTest {
protected:
    ControlsTest() { canvas = MakeCanvas("Canvas"); }
    RectTransform* canvas;
};

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
    RectTransform* box = MakeImage("Sound", canvas, {0, 0, 50, 50});
    auto* toggle = Add<ui::Toggle>(box);
    auto* check = Add<ui::Image>(MakeRect("Check", box, {10, 10, 30, 30}));
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    // The toggle starts switched on, so the first tap turns it off and hides the check mark.
    world.Tap({25, 25});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->enabled());
    world.Tap({25, 25});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->enabled());
    // Changes the state and the check mark but tells no listener. The next call finds the value
    // already false and reports nothing either, so the list keeps its two entries.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    EXPECT_EQ((std::vector<bool>{false, true}), changes);
    EXPECT_FALSE(check->enabled());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndRoundsHalvesToEven) {
    RectTransform* bar = MakeImage("Volume", canvas, {0, 0, 100, 20});
    auto* slider = Add<ui::Slider>(bar);
    RectTransform* fill = RectTransform::CreateObject("Fill", bar);
    slider->fillRect = fill;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The bar is 100 wide for a range of 10, so x = 25 means 2.5, rounded to 2, and 35 means 3.5,
    // rounded to 4. The drag presses at 35 again, which changes nothing and is not reported, then
    // moves by 11 at a time: 4.6, 5.7, 6.8, 7.9 and 9.
    world.Tap({25, 10});  // 2.5
    world.Tap({35, 10});  // 3.5
    world.Drag({35, 10}, {90, 10}, 5);
    EXPECT_EQ((std::vector<float>{2, 4, 5, 6, 7, 8, 9}), values);
    EXPECT_FLOAT_EQ(0.9f, slider->normalizedValue());
    EXPECT_FLOAT_EQ(0.9f, fill->anchorMax().x);

    slider->SetValue(42);
    EXPECT_FLOAT_EQ(10, slider->value());
    slider->interactable = false;
    // This tap would set 1 if the slider still took input.
    world.Tap({10, 10});
    EXPECT_FLOAT_EQ(10, slider->value());
}

}  // namespace
}  // namespace uitest
