/*
 * Steps the game's widgets through simulated frames and checks what a player would see or hear:
 * alpha, active objects, animator triggers, clips and callbacks. The usual order is to clone a
 * widget from its template or build one by hand, run one step, act on it, and then run time to
 * just before and just after the moment an effect is due. The fixture has stopped game time by
 * then, so an effect that waited on scaled time would never arrive. The waits add up within a
 * test, so changing one shifts the later checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Common/UI/AnimationEventReceiver.h"
#include "game/Common/UI/ButtonWithPressedContentOffset.h"
#include "game/Common/UI/FlyingMoneyBillEffect.h"
#include "game/Common/UI/SoftCurrencyIndicator.h"
#include "game/Common/UI/TapToPlayScreen.h"
#include "game/Common/UI/TutorialHandOptionButton.h"
#include "game/Common/UI/UiRotator.h"
#include "game/Model/GameData.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "tests/game/Common/WidgetWorld.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float DT = 0.05f;

// Widgets built from the game's own templates under an overlay canvas, with the game paused:
// everything here runs on real time.
class WidgetsTest : public gametest::WidgetWorld {
protected:
    // The sound service gets its first frame before time stops. The base fixture's destructor sets
    // the scale back to 1, so the pause does not leak into the next test.
    WidgetsTest() {
        MakeAudio();
        canvas = MakeCanvas();
        engine::Time::SetTimeScale(0);
    }
    // Loads the template by its Resources path, clones it beneath the canvas and returns the T
    // found on the clone's root object.
    template <typename T>
    T* FromTemplate(const std::string& path) {
        auto* prefab = engine::Resources::Load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << path;
        return engine::Instantiate(prefab->Root(), canvas)->GetComponent<T>();
    }
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test: "SetTrigger Exit" is kept, other animator calls are dropped.
    static std::vector<std::string> Triggers(animator::Animator* a) {
        std::vector<std::string> out;
        for (auto& t : a->HistoryTexts())
            if (t.rfind("SetTrigger", 0) == 0) out.push_back(t);
        return out;
    }

    ui::RectTransform* canvas = nullptr;
};

TEST_F(WidgetsTest, IndicatorShowsAndHidesOnceWithRealTimeFades) {
    auto* ind = FromTemplate<game::SoftCurrencyIndicator>("UI/SoftCurrencyIndicator");
    world.Step(DT);
    ui::CanvasGroup* group = ind->rootGroup.Get();
    EXPECT_TRUE(ind->IsShown());
    ind->Show(false);  // already shown: no fade
    EXPECT_EQ(tween::ActiveCount(), 0);
    EXPECT_EQ(group->alpha, 1);

    ind->Hide(false);
    world.RunFor(0.6f, DT);
    // A faded hide leaves the object active and takes away only alpha and interaction; the instant
    // Hide(true) further down deactivates it.
    EXPECT_TRUE(group->gameObject()->activeSelf());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);

    ind->SetCcyAmount(120);
    ind->Show(false);
    EXPECT_EQ(ind->lblAmount->text, "120");
    // Five steps in, alpha must be partway, which rules out a jump to 1. At 0.55 s in total the
    // fade has to be complete.
    world.RunFor(0.25f, DT);
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 0.8f);
    world.RunFor(0.3f, DT);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);

    ind->Hide(true);
    EXPECT_FALSE(group->gameObject()->activeSelf());
    ind->Show(true);
    EXPECT_TRUE(group->gameObject()->activeSelf());
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(WidgetsTest, OnlyTheLastScheduledRefreshRunsAndNoneOnAnInactiveIndicator) {
    auto* ind = FromTemplate<game::SoftCurrencyIndicator>("UI/SoftCurrencyIndicator");
    world.Step(DT);
    game::ModelController::Instance().GameData().AddSoftCcy(75);
    // Due at 0.3 s, but replaced at 0.1 s by a refresh due at 1.1 s. The label still reads 0 at
    // 0.6 s, so the first one was dropped, and reads 75 at 1.2 s.
    ind->ScheduleCcyUpdateFromModel(0.3f);
    world.RunFor(0.1f, DT);
    ind->ScheduleCcyUpdateFromModel(1.0f);
    world.RunFor(0.5f, DT);
    EXPECT_EQ(ind->lblAmount->text, "0");
    world.RunFor(0.6f, DT);
    EXPECT_EQ(ind->lblAmount->text, "75");

    ind->gameObject()->SetActive(false);
    game::ModelController::Instance().GameData().AddSoftCcy(5);
    // The model now holds 80, yet the inactive indicator keeps showing 75 well after the 0.1 s
    // delay.
    ind->ScheduleCcyUpdateFromModel(0.1f);
    world.RunFor(0.3f, DT);
    EXPECT_EQ(ind->VisualCcyAmount(), 75);
}

TEST_F(WidgetsTest, BillFlowSendsWavesApartThenTheSoundOnceAndTheCompletion) {
    auto* effect = FromTemplate<game::FlyingMoneyBillEffect>("UI/FlyingMoneyBillEffect");
    world.Step(DT);
    EXPECT_FALSE(effect->billProto->gameObject()->activeSelf());
    audio::AudioSystem::Current().ClearHistory();

    int completed = 0;
    // Two waves of two bills give the four counted below. All are created at once but inactive,
    // and each wave switches on its own pair.
    effect->AnimateBillFlow({540, 960, 0}, {900, 1800, 0}, 2, 2, 1, [&] { ++completed; });
    // Searches afresh on each call because the bills are destroyed at the end and stored pointers
    // would dangle. The true argument includes inactive bills; the prototype is an image under the
    // effect too and must be left out.
    auto bills = [&] {
        std::vector<engine::GameObject*> out;
        for (auto* img : effect->gameObject()->GetComponentsInChildren<ui::Image>(true))
            if (img != effect->billProto.Get()) out.push_back(img->gameObject());
        return out;
    };
    auto activeBills = [&] {
        int n = 0;
        for (auto* b : bills()) n += b->activeSelf();
        return n;
    };
    ASSERT_EQ(bills().size(), 4u);
    EXPECT_EQ(activeBills(), 0);
    world.Step(DT);
    EXPECT_EQ(activeBills(), 2);
    world.Step(DT);
    EXPECT_EQ(activeBills(), 2);
    world.Step(DT);  // 0.15 s: the second wave is out
    EXPECT_EQ(activeBills(), 4);

    world.RunFor(1.0f, DT);  // 1.15 s
    EXPECT_THAT(ClipsPlayed(), IsEmpty());
    // The sound falls between 1.15 s and 1.25 s. One more second must bring the completion without
    // a second sound.
    world.RunFor(0.1f, DT);
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Money"));
    world.RunFor(1.0f, DT);
    EXPECT_THAT(bills(), IsEmpty());
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Money"));
}

TEST_F(WidgetsTest, BillFlowWithoutWavesStillSoundsAndCompletesButNotOnceTheEffectIsGone) {
    auto* effect = FromTemplate<game::FlyingMoneyBillEffect>("UI/FlyingMoneyBillEffect");
    world.Step(DT);
    audio::AudioSystem::Current().ClearHistory();
    int completed = 0;
    // With zero waves there is no bill to wait for, yet the sound and the callback still come,
    // both within 1.3 s.
    effect->AnimateBillFlow({0, 0, 0}, {10, 10, 0}, 0, 3, 2, [&] { ++completed; });
    world.RunFor(1.3f, DT);
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Money"));
    EXPECT_EQ(completed, 1);

    effect->AnimateBillFlow({0, 0, 0}, {10, 10, 0}, 2, 2, 1, [&] { ++completed; });
    world.RunFor(0.5f, DT);
    // Destroyed 0.5 s into the flow, before its sound is due. The count and the clip list must
    // keep what the first flow left in them.
    engine::Destroy(effect->gameObject());
    world.RunFor(2.5f, DT);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Money"));
}

TEST_F(WidgetsTest, TapToPlayRaisesTapsUntilItHidesOnceAndGoesAfterThreeTenths) {
    auto* screen = FromTemplate<game::TapToPlayScreen>("UI/TapToPlayScreen");
    // Turns false once the screen is destroyed, so it can be tested later, when the raw pointer
    // may no longer be used.
    engine::Ref<game::TapToPlayScreen> ref = screen;
    int taps = 0;
    screen->OnUserTap.AddListener([&] { ++taps; });
    world.Step(DT);
    world.Tap({540, 960});
    world.Step(DT);
    EXPECT_EQ(taps, 1);

    screen->Hide();
    // The second call must change nothing: a single Exit trigger is recorded, and the tap that
    // follows raises no event.
    screen->Hide();
    world.Tap({540, 960});
    world.Step(DT);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(Triggers(screen->animator.Get()), ElementsAre("SetTrigger Exit"));
    // The screen still exists 0.15 s after Hide and is gone at 0.30 s, counting the step after the
    // tap.
    world.RunFor(0.1f, DT);
    EXPECT_TRUE(ref);
    world.RunFor(0.15f, DT);
    EXPECT_FALSE(ref);
}

TEST_F(WidgetsTest, TapToPlayHideImmediatelyIsGoneThisFrame) {
    engine::Ref<game::TapToPlayScreen> ref = FromTemplate<game::TapToPlayScreen>("UI/TapToPlayScreen");
    world.Step(DT);
    ref->HideImmediately();
    // Deactivated at once, but destroyed only by the next step, which is why ref can still be
    // followed here.
    EXPECT_FALSE(ref->gameObject()->activeSelf());
    world.Step(DT);
    EXPECT_FALSE(ref);
}

TEST_F(WidgetsTest, TutorialHandCompletesOnlyAHideThatHidesAndOnlyWhileActive) {
    auto* hand = FromTemplate<game::TutorialHandOptionButton>("UI/TutorialHandOptionButton");
    auto* anim = hand->GetComponent<animator::Animator>();
    world.Step(DT);
    int done = 0;
    // This callback is dropped, not kept for later: done reaches only 1 after the real hide below.
    hand->Hide([&] { ++done; });  // not shown
    hand->Show();
    hand->Show();
    hand->Hide([&] { ++done; });
    world.RunFor(0.2f, DT);
    EXPECT_EQ(done, 0);
    // The callback is due after 0.2 s and no later than 0.3 s from Hide.
    world.RunFor(0.1f, DT);
    EXPECT_EQ(done, 1);
    EXPECT_THAT(Triggers(anim), ElementsAre("SetTrigger Enter", "SetTrigger Exit"));

    hand->Show();
    hand->Hide([&] { ++done; });
    // Deactivating the hand during the exit cancels the pending callback, so done stays at 1.
    hand->gameObject()->SetActive(false);
    world.RunFor(0.5f, DT);
    EXPECT_EQ(done, 1);
}

TEST_F(WidgetsTest, AnimationEventsOutsideTheListDoNothing) {
    auto* receiver = engine::GameObject::Create("Receiver")->AddComponent<game::AnimationEventReceiver>();
    std::vector<int> calls;
    receiver->OnTriggered = {[&] { calls.push_back(0); }, [&] { calls.push_back(1); }};
    // The list has two handlers, so only indices 0 and 1 are valid; -1, 2 and 7 must be ignored
    // without an error.
    for (int index : {-1, 0, 1, 2, 7}) receiver->TriggerAnimationEvent(index);
    EXPECT_THAT(calls, ElementsAre(0, 1));
}

TEST_F(WidgetsTest, PressedButtonSinksItsContentAndOneWithoutContentSwitchesOff) {
    auto* rt = ui::RectTransform::CreateObject("Btn", canvas);
    rt->SetSizeDelta({200, 100});
    rt->gameObject()->AddComponent<ui::Image>();
    auto* content = ui::RectTransform::CreateObject("Content", rt);
    content->SetAnchoredPosition({5, 12});
    auto* btn = rt->gameObject()->AddComponent<game::ButtonWithPressedContentOffset>();
    // Set before the first step, because the button below that still has no content by then
    // switches itself off.
    btn->content = content;
    world.Step(DT);
    const engine::Vector2 centre = rt->WorldRect().center();
    world.PointerDown(centre);
    world.Step(DT);
    world.Step(DT);
    // Pressing lowers the content by 10 units, from y 12 to 2, and leaves x alone. Releasing
    // restores the original position exactly.
    EXPECT_EQ(content->anchoredPosition(), engine::Vector2(5, 2));
    world.PointerUp(centre);
    world.Step(DT);
    world.Step(DT);
    EXPECT_EQ(content->anchoredPosition(), engine::Vector2(5, 12));

    auto* bare = ui::RectTransform::CreateObject("Bare", canvas)->gameObject();
    bare->AddComponent<game::ButtonWithPressedContentOffset>();
    world.Step(DT);
    EXPECT_FALSE(bare->activeSelf());
    EXPECT_TRUE(world.HasLog("Button should be used on a canvas with rect transform component"));
}

TEST_F(WidgetsTest, RotatorSpinsClockwiseOnRealTime) {
    auto* rotator =
        ui::RectTransform::CreateObject("Spinner", canvas)->gameObject()->AddComponent<game::UiRotator>();
    rotator->speed = 90;
    world.Step(DT);
    // Measured after the first step, so only the 20 steps below count: 20 x 0.05 s x 90 degrees
    // per second is 90 degrees, negative for clockwise. The tolerance absorbs float rounding.
    const float start = rotator->transform()->localRotationZ();
    for (int i = 0; i < 20; ++i) world.Step(DT);
    EXPECT_NEAR(rotator->transform()->localRotationZ() - start, -90, 1e-3);
}

}  // namespace
