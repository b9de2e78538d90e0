/*
 * Checks two kinds of panel that keep clear of the screen's unsafe edges and of the ad banner. The
 * full-screen panel stretches over the canvas and eases its bottom padding when the banner comes
 * or goes; the reference panel stays centred in the free area and adjusts within a frame. Both
 * follow the banner state held by GameAds and the safe area that the fixture sets before a panel
 * is made. Banner changes reach a panel when a frame runs, so each check is preceded by the steps
 * it needs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Common/UI/FullScreenSafeArea.h"
#include "game/Common/UI/ReferenceSafeArea.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/Ease.h"
#include "tests/game/Common/WidgetWorld.h"

namespace {

using game::FullScreenSafeArea;
using game::GameAds;
using game::ReferenceSafeArea;
using ::testing::FloatNear;

constexpr float DT = 0.05f;

// The screen is 1080 x 1920 pixels with 60 unsafe pixels at the top and bottom, under a canvas of
// 540 x 960 units: a pixel is half a unit.
class SafeAreaTest : public gametest::WidgetWorld {
protected:
    SafeAreaTest() {
        // The rectangle starts at 60 and is 1800 high, which leaves 1920 - 60 - 1800 = 60 pixels
        // at the other end; with two pixels to a unit, each padding is 30 units.
        world.rt().Device().safeArea = engine::Rect(0, 60, 1080, 1800);
        canvas = MakeCanvas(2);
        game::GameConfigWrapper::GetConfig().adsShowBannerFromGlobalStage = 1;
    }
    template <typename T>
    T* MakePanel() {
        auto* rt = ui::RectTransform::CreateObject("Panel", canvas);
        return rt->gameObject()->AddComponent<T>();
    }
    // The curve is 2t² up to the middle, so 0.1 gives 0.02 and 0.5 gives 0.5.
    static float Ease(float t) { return tween::Evaluate(tween::Ease::InOutQuad, t); }

    ui::RectTransform* canvas = nullptr;
};

TEST_F(SafeAreaTest, BannerPaddingEasesInOnRealTimeAndRestartsFromWhereItIs) {
    auto* panel = MakePanel<FullScreenSafeArea>();
    // One frame works out the padding and the next applies it to the rectangle, hence two steps.
    world.Step(DT);
    world.Step(DT);
    auto* rt = ui::RectTransform::Of(panel->gameObject());
    EXPECT_EQ(rt->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rt->anchorMax(), engine::Vector2(1, 1));
    // Offsets come back through the anchored rectangle, so they are compared with a tolerance.
    EXPECT_THAT(rt->offsetMin().y, FloatNear(30, 1e-3f));
    EXPECT_THAT(rt->offsetMax().y, FloatNear(-30, 1e-3f));

    // With game time stopped, the easing below can advance on real time alone.
    engine::Time::SetTimeScale(0);
    GameAds::Instance().ShowBanner();  // the banner keeps 10 % of the screen: 96 units
    ASSERT_TRUE(GameAds::Instance().IsBannerShown());
    EXPECT_EQ(panel->ScreenPaddingTarget().bottom, 30);  // nothing before the next frame
    // Ten steps make the 0.5 s ease. Step 1 gives 30 + 96 * 0.02 = 31.92 and step 5 gives 30 + 96
    // * 0.5 = 78.
    for (int step = 1; step <= 5; ++step) {
        world.Step(DT);
        EXPECT_THAT(panel->ScreenPaddingCurrent().bottom, FloatNear(30 + 96 * Ease(step * DT / 0.5f), 1e-3f));
    }
    EXPECT_EQ(panel->ScreenPaddingTarget().bottom, 126);
    EXPECT_EQ(panel->ScreenPaddingCurrent().top, 30);
    const float shown = panel->ScreenPaddingCurrent().bottom;
    world.Step(DT);
    EXPECT_THAT(rt->offsetMin().y, FloatNear(shown, 1e-3f)) << "applied at the next frame";

    // At 0.6 the curve gives 0.68, so this is about 95.28. Hiding the banner starts a new ease
    // from there, not from 126: its first step gives 95.28 - 65.28 * 0.02, about 93.97.
    const float reached = panel->ScreenPaddingCurrent().bottom;  // 6 of 10 steps
    GameAds::Instance().HideBanner();
    world.Step(DT);
    EXPECT_THAT(panel->ScreenPaddingCurrent().bottom,
                FloatNear(reached + (30 - reached) * Ease(0.1f), 1e-3f));
    world.RunFor(0.5f, DT);
    EXPECT_EQ(panel->ScreenPaddingCurrent().bottom, 30);
    world.Step(DT);
    EXPECT_THAT(rt->offsetMin().y, FloatNear(30, 1e-3f));
}

TEST_F(SafeAreaTest, ABannerChangeWhileDisabledIsCaughtUpWhenEnabled) {
    auto* panel = MakePanel<FullScreenSafeArea>();
    world.Step(DT);
    panel->gameObject()->SetActive(false);
    GameAds::Instance().ShowBanner();
    world.RunFor(1, DT);
    EXPECT_EQ(panel->ScreenPaddingTarget().bottom, 30);
    panel->gameObject()->SetActive(true);
    // Enabling starts the 0.5 s ease; the remaining 0.2 s leaves room for the frames that notice
    // the change.
    world.RunFor(0.7f, DT);
    EXPECT_EQ(panel->ScreenPaddingCurrent().bottom, 126);
}

TEST_F(SafeAreaTest, ReferencePanelKeepsItsSizeWhileItFitsAndShrinksCentredWhenNot) {
    // With the banner the paddings are 126 below and 30 above, so the centre of the free area
    // rises by (126 - 30) / 2 = 48. A panel of 800 still fits into 804 and just moves; one of 850
    // is cut to 804 as well.
    struct Case {
        float referenceHeight;
        bool banner;
        float height;
        float y;
    };
    // Free height between the paddings: 900 units without the banner, 804 with it.
    const Case cases[] = {
        {800, false, 800, 0}, {900, false, 900, 0}, {950, false, 900, 0},
        {800, true, 800, 48}, {850, true, 804, 48},
    };
    auto* scaler = canvas->gameObject()->GetComponent<ui::CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.referenceHeight);
        SCOPED_TRACE(c.banner);
        if (c.banner)
            GameAds::Instance().ShowBanner();
        else
            GameAds::Instance().HideBanner();
        scaler->referenceResolution = {500, c.referenceHeight};
        auto* panel = MakePanel<ReferenceSafeArea>();
        world.Step(DT);
        auto* rt = ui::RectTransform::Of(panel->gameObject());
        EXPECT_EQ(rt->anchorMin(), engine::Vector2(0.5f, 0.5f));
        // With both anchors at the same point, sizeDelta is the panel's size itself.
        EXPECT_EQ(rt->anchorMax(), engine::Vector2(0.5f, 0.5f));
        EXPECT_EQ(rt->sizeDelta(), engine::Vector2(500, c.height));
        EXPECT_EQ(rt->localPosition().y, c.y);
        // Removed at once, so the next case starts without this panel.
        engine::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(SafeAreaTest, ReferencePanelFollowsTheBannerAtOnce) {
    canvas->gameObject()->GetComponent<ui::CanvasScaler>()->referenceResolution = {500, 850};
    auto* panel = MakePanel<ReferenceSafeArea>();
    world.Step(DT);
    auto* rt = ui::RectTransform::Of(panel->gameObject());
    EXPECT_EQ(rt->sizeDelta().y, 850);
    GameAds::Instance().ShowBanner();
    world.Step(DT);
    EXPECT_EQ(rt->sizeDelta().y, 804);
    EXPECT_EQ(rt->localPosition().y, 48);
}

}  // namespace
