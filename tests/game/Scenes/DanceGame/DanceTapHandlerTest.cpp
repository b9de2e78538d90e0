// Taps and drags on the tap area score points by the tap area's rules, the intensity meter
// classifies the tapping rate, and the duel's light haptics are throttled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Scenes/DanceGame/DanceTapHandler.h"
#include "game/Scenes/DanceGame/DanceTapIntensityMeter.h"
#include "platform/ui/PointerEventData.h"
#include "tests/game/Common/WidgetWorld.h"

namespace {

using game::DanceTapIntensity;
using V = engine::Vector2;

// A 300 x 400 px screen of 100 dpi (a 5-inch diagonal) and a tap area of 300 x 400 units: 100
// tap-area units per inch, so 75 px of drag is exactly 0.75 inch.
class DanceTapTest : public gametest::WidgetWorld {
protected:
    DanceTapTest() {
        world.rt().Device().width = 300;
        world.rt().Device().height = 400;
        world.rt().Device().dpi = 100;
        auto* rt = ui::RectTransform::CreateObject("TapArea");
        rt->SetSizeDelta({300, 400});
        area = rt->gameObject()->AddComponent<game::TapArea>();
    }
    game::DanceGameConfig& Config() { return game::GameConfigWrapper::GetConfig().danceGameConfig; }
    // Config values and the dpi must be set before this call, because the tests expect them in the
    // handler made here. The assignment destroys the old handler after the new one is already
    // built on the same area. The score starts at 0, and the goal of 60 lies beyond what these
    // tests score.
    void MakeHandler() {
        handler = std::make_unique<game::DanceTapHandler>(*area, nullptr, nullptr, nullptr);
        handler->Reset(0, 60);
    }
    // One event object per finger is reused from call to call, so ids must stay within 0 to 7.
    // Clearing the used flag means IsUsed() afterwards speaks for the latest event alone.
    ui::PointerEventData& Ptr(int id, V p) {
        auto& e = pointers[id];
        e.pointerId = id;
        e.position = p;
        e.ResetUsed();
        return e;
    }
    void Down(int id, V p) { area->OnPointerDown(Ptr(id, p)); }
    void Up(int id, V p) { area->OnPointerUp(Ptr(id, p)); }
    void BeginDrag(int id, V p) { area->OnBeginDrag(Ptr(id, p)); }
    void DragTo(int id, V p) { area->OnDrag(Ptr(id, p)); }
    void EndDrag(int id, V p) { area->OnEndDrag(Ptr(id, p)); }
    float Score() const { return handler->ScoreCurrent(); }

    game::TapArea* area = nullptr;
    // Declared in the derived fixture, so it is destroyed before the base class takes the world
    // down.
    std::unique_ptr<game::DanceTapHandler> handler;
    ui::PointerEventData pointers[8];
};

// A point needs more than 0.75 inch of stored travel, and one event pays at most one point while
// dropping the other whole steps: 2.0 inches pays 1 and keeps 0.5. Three moves of 0.8 inch pay one
// each and keep 0.05, 0.10, then 0.15.
TEST_F(DanceTapTest, DragPointsByDistanceAtMostOnePerEvent) {
    struct Case {
        const char* name;
        std::vector<float> moves;  // px along x, one drag event each
        bool allowDrag;
        float points;
        float travelLeft;  // inches
    } cases[] = {
        {"below a step", {50}, true, 0, 0.5f},
        {"exactly one step", {75}, true, 0, 0.75f},
        {"just past a step", {75, 1}, true, 1, 0.01f},
        {"two inches in one event", {200}, true, 1, 0.5f},
        {"several steps over several events", {80, 80, 80}, true, 3, 0.15f},
        {"drag input off only accumulates", {200, 100}, false, 0, 3.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Config().allowDragInput = c.allowDrag;
        MakeHandler();
        float x = 10;
        BeginDrag(0, {x, 10});
        for (float m : c.moves) DragTo(0, {x += m, 10});
        EXPECT_FLOAT_EQ(Score(), c.points);
        // Read before the drag ends, since ending it is a further position update.
        EXPECT_NEAR(handler->DragTravelInches(), c.travelLeft, 1e-4f);
        EndDrag(0, {x, 10});
    }
}

TEST_F(DanceTapTest, TapAndDragTogetherScoreTheTapAtDownAndTheDragByDistance) {
    MakeHandler();
    Down(0, {10, 10});
    EXPECT_FLOAT_EQ(Score(), 1);
    // Travel counts from where the drag begins, not from the press, so the 10 px in between are
    // lost.
    BeginDrag(0, {20, 10});
    DragTo(0, {120, 10});
    EndDrag(0, {130, 10});  // the end counts as a last update: 1.1 inches in all
    Up(0, {130, 10});
    EXPECT_FLOAT_EQ(Score(), 2);
    // The move of 1.0 inch pays a point and leaves 0.25; the last 10 px bring it to 0.35, short of
    // another step.
    EXPECT_NEAR(handler->DragTravelInches(), 0.35f, 1e-4f);
}

TEST_F(DanceTapTest, MultitouchLimitRefusesTheFourthFingerNotTheThird) {
    for (bool limit : {false, true}) {
        SCOPED_TRACE(limit);
        Config().limitMultitouch = limit;
        MakeHandler();
        EXPECT_EQ(area->maxPointers, limit ? 2 : -1);
        for (int id = 0; id < 5; ++id) Down(id, {10.f * id, 10});
        EXPECT_FLOAT_EQ(Score(), limit ? 3 : 5);
        // A refused press is marked used. This has to be checked before the releases below,
        // because Ptr() clears the flag. With the limit on, maxPointers is 2 and yet fingers 0, 1
        // and 2 score.
        EXPECT_EQ(pointers[3].IsUsed(), limit);
        for (int id = 0; id < 5; ++id) Up(id, {10.f * id, 10});
        handler->Dispose();
        EXPECT_EQ(area->maxPointers, -1);
    }
}

TEST_F(DanceTapTest, SecondDraggingFingerScoresItsTapButNotItsDrag) {
    MakeHandler();
    Down(0, {10, 10});
    BeginDrag(0, {10, 10});
    Down(1, {200, 200});
    BeginDrag(1, {200, 200});
    // 1.9 inches by the second finger add nothing, as the drag belongs to the finger that began it
    // first; that finger's 0.9 inch below pays the third point.
    DragTo(1, {200, 390});
    EXPECT_FLOAT_EQ(Score(), 2);
    DragTo(0, {100, 10});
    EXPECT_FLOAT_EQ(Score(), 3);
}

TEST_F(DanceTapTest, SwitchingInputOffEndsTheDragAtItsLastPosition) {
    MakeHandler();
    BeginDrag(0, {0, 0});
    DragTo(0, {70, 0});
    // The image is attached after the handler was made, so SetEnabled has to look it up at the
    // time of the call.
    area->image = area->gameObject()->AddComponent<ui::Image>();
    handler->SetEnabled(false);
    EXPECT_FALSE(area->IsDragging());
    EXPECT_FALSE(area->image->raycastTarget);
    DragTo(0, {300, 0});  // no longer tracked
    EXPECT_FLOAT_EQ(Score(), 0);
    EXPECT_NEAR(handler->DragTravelInches(), 0.7f, 1e-4f);
}

TEST_F(DanceTapTest, ScreenWithoutDpiIsTakenAsAFiveInchDiagonal) {
    world.rt().Device().dpi = 0;
    MakeHandler();
    // The diagonal of 300 x 400 px is 500 px, and 500 / 5 inches gives 100. One tap-area unit is
    // one pixel here, so units per inch equal the dpi.
    EXPECT_FLOAT_EQ(handler->TapAreaDpi(), 100);
    world.rt().Device().dpi = 200;
    MakeHandler();
    EXPECT_FLOAT_EQ(handler->TapAreaDpi(), 200);
}

TEST_F(DanceTapTest, GoalEventFiresOnceAtTheUpdateAfterTheScorePassesIt) {
    MakeHandler();
    handler->Reset(0, 3);
    int reached = 0;
    auto sub = handler->onGoalReached.Subscribe([&] { ++reached; });
    for (int i = 0; i < 3; ++i) handler->SimulateUserTap({1, 1});
    handler->Update();
    EXPECT_EQ(reached, 0);  // at the goal is not past it
    // The fourth tap takes the score past 3, but the event waits for Update(). The fifth tap and
    // its update show that it does not fire again.
    handler->SimulateUserTap({1, 1});
    EXPECT_EQ(reached, 0);
    handler->Update();
    handler->SimulateUserTap({1, 1});
    handler->Update();
    EXPECT_EQ(reached, 1);
}

TEST_F(DanceTapTest, GoalOfZeroDrawsAFullBarNotNaN) {
    MakeHandler();
    // A plain ratio would be 0 / 0 here, so a goal of zero has to count as reached.
    handler->Reset(0, 0);
    EXPECT_FLOAT_EQ(handler->GetCurrentProgress(), 1);
}

TEST_F(DanceTapTest, TapsRoutedByTheEventSystemScore) {
    auto* rt = ui::RectTransform::CreateObject("FullScreen", MakeCanvas(1));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->gameObject()->AddComponent<ui::Image>();
    // The handler must be built on this area, not the fixture's, because it fills the canvas and
    // its image gives the pointer something to hit.
    area = rt->gameObject()->AddComponent<game::TapArea>();
    MakeHandler();
    world.Tap({150, 200});
    // The press scores like a tap. The 280 px path is 2.8 inches, but the points it pays depend on
    // how the events split it, hence the lower bound below.
    world.Drag({20, 20}, {20, 300}, 4);
    world.RunFor(0.1f);
    EXPECT_GE(Score(), 3);  // two taps and at least one drag point
}

TEST_F(DanceTapTest, LightHapticsAtMostOnePerQuarterSecondAndNoneWithVibrationOff) {
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration);
        // The setting is changed by a toggle, so it is flipped only when it differs from the
        // wanted value.
        if (Settings().IsVibratorOn() != vibration) Settings().ToggleVibrator();
        haptics::HapticRecorder::Current().Clear();
        MakeHandler();
        // Taps fall at 0, 0.1 and so on to 0.9 s. With 0.25 s between pulses, those at 0, 0.3, 0.6
        // and 0.9 s get through, which makes 4.
        for (int i = 0; i < 10; ++i) {
            handler->SimulateUserTap({1, 1});
            world.Step(0.1f);
        }
        const auto names = Haptics();
        EXPECT_EQ(std::count(names.begin(), names.end(), "LightImpact"), vibration ? 4 : 0);
    }
}

class DanceIntensityTest : public gametest::WidgetWorld {
protected:
    std::vector<DanceTapIntensity> changes;
};

TEST_F(DanceIntensityTest, AverageIntervalOfTheLastTwelveTapsGivesTheIntensity) {
    struct Case {
        float interval;
        DanceTapIntensity expected;
    } cases[] = {
        {0.5f, DanceTapIntensity::Regular},   {0.21f, DanceTapIntensity::Regular},
        {0.2f, DanceTapIntensity::Intensive}, {0.17f, DanceTapIntensity::Intensive},
        {0.16f, DanceTapIntensity::Brutal},   {0.05f, DanceTapIntensity::Brutal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        // The limits are taps per minute: 0.21 s is about 286, below 290; 0.2 s is 300; 0.17 s is
        // about 353; 0.16 s is 375, above 370.
        game::DanceTapIntensityMeter meter(290, 370);
        for (int i = 0; i < 15; ++i) {
            meter.RegisterTap();
            // A single tap has no interval to average yet, so it starts at Regular whatever the
            // rate will be.
            if (i == 0) {
                EXPECT_EQ(meter.TapIntensity(), DanceTapIntensity::Regular);
            }
            // Update() is not called in this loop, so the result comes from the taps alone and not
            // from the pause check.
            world.Step(c.interval);
        }
        EXPECT_EQ(meter.TapIntensity(), c.expected);
        EXPECT_NEAR(meter.EvalAvgTpm(), 60 / c.interval, 60 / c.interval * 1e-3f);
    }
}

TEST_F(DanceIntensityTest, TapsAtOneInstantAreBrutalAndAPauseDropsToNone) {
    game::DanceTapIntensityMeter meter(290, 370);
    auto sub = meter.onTapIntensityChange.Subscribe([&](DanceTapIntensity i) { changes.push_back(i); });
    meter.RegisterTap();
    meter.RegisterTap();  // same instant: an infinite rate
    EXPECT_TRUE(std::isinf(meter.EvalAvgTpm()));
    EXPECT_EQ(meter.TapIntensity(), DanceTapIntensity::Brutal);
    // The mean interval stays at 0.09 s or less, over 660 taps per minute, so the level remains
    // Brutal and no change is reported.
    for (int i = 0; i < 9; ++i) {
        world.Step(0.1f);
        meter.RegisterTap();
        meter.Update();
    }
    // The pause limit lies between the two checks: 0.45 s after the last tap the level still
    // stands, at 0.55 s it is None.
    world.Step(0.45f);
    meter.Update();
    EXPECT_NE(meter.TapIntensity(), DanceTapIntensity::None);
    world.Step(0.1f);
    meter.Update();
    EXPECT_EQ(meter.TapIntensity(), DanceTapIntensity::None);
    // The pause also discards the old taps. Had they stayed, the mean would be about 0.13 s, still
    // Brutal, instead of the Regular of a first tap.
    meter.RegisterTap();
    EXPECT_EQ(meter.TapIntensity(), DanceTapIntensity::Regular);
    EXPECT_EQ(changes, (std::vector<DanceTapIntensity>{DanceTapIntensity::Regular, DanceTapIntensity::Brutal,
                                                       DanceTapIntensity::None, DanceTapIntensity::Regular}));
}

}  // namespace
