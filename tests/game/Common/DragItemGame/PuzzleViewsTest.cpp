// The puzzle screen's views: the hint button's triggers, the tutor animation and Continue.
#include <gmock/gmock.h>

#include <map>

#include "game/Common/DragItemGame/DragItemGameHintManager.h"
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "platform/animator/Animator.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"

namespace {

using ::testing::ElementsAre;

// Runs every test on the same four-object level built in code, then works the screen through its
// own views and reads back what they did: animator history for the hint button, transforms for the
// tutor and pulses, and a counter for Continue. Triggers keeps a read position per animator, so a
// test calls it once to skip startup entries before the calls it measures. Timing is checked by
// running the world for set spans.
class PuzzleViewsTest : public puzzletest::PuzzleWorld {
protected:
    PuzzleViewsTest() {
        // The preference is set before the level starts, and ui is read after, because StartPuzzle
        // is what fills in controller.
        NotFirstPuzzle();
        StartKeyCoinLockJar();
        ui = controller->UI();
    }
    // The triggers set on an animator since the last call.
    std::vector<std::string> Triggers(animator::Animator& a) {
        // An animator not asked about before starts at position 0. The prefix "SetTrigger " is 11
        // characters, so substr(11) leaves the bare trigger name.
        std::vector<std::string> out;
        const auto texts = a.HistoryTexts();
        for (size_t i = seen_[&a]; i < texts.size(); ++i)
            if (texts[i].rfind("SetTrigger ", 0) == 0) out.push_back(texts[i].substr(11));
        seen_[&a] = texts.size();
        return out;
    }
    int TutorRoots() {
        // Roots already marked for destruction may still hang in the hierarchy, so they are left
        // out of the count.
        int n = 0;
        for (engine::Transform* t : ui->TutorEffects()->transform()->Children())
            if (t->gameObject()->name() == "TutorRoot" && !t->gameObject()->IsDestroying()) ++n;
        return n;
    }
    game::DragItemGameUi* ui = nullptr;
    std::map<animator::Animator*, size_t> seen_;
};

TEST_F(PuzzleViewsTest, TheHintButtonTriggersOnlyOnARealChange) {
    auto& button = ui->HintButton();
    auto& anim = *button.animator;
    Triggers(anim);
    button.AnimatePulse();
    button.Hide();
    EXPECT_TRUE(Triggers(anim).empty()) << "hidden: no pulse, no exit";
    button.Show();
    button.Show();
    button.AnimatePulse();
    button.SetAccentArrowsVisible(true);
    button.Hide();
    button.Hide();
    // Six calls give four triggers: the repeated Show and the repeated Hide add nothing.
    EXPECT_THAT(Triggers(anim), ElementsAre("PulseMedium", "PulseMedium", "AccentArrowsOn", "Exit"));
}

TEST_F(PuzzleViewsTest, TheAccentArrowsShowUntilTheButtonWasEverPressed) {
    auto& anim = *ui->HintButton().animator;
    Triggers(anim);
    controller->ShowAndAccentHintButton();
    EXPECT_THAT(Triggers(anim), ElementsAre("PulseMedium", "AccentArrowsOn"));
    controller->HintManager().OnUserRequestHint();
    EXPECT_EQ(world.rt().Prefs().GetInt("Tutorial.DragItemGame.HintButtonFirstPress"), 1);
    controller->ShowAndAccentHintButton();
    // Nothing was drained after the press, so this list covers both the press and the second
    // accent call.
    EXPECT_THAT(Triggers(anim), ElementsAre("AccentArrowsOff", "PulseMedium", "AccentArrowsOff"));
}

TEST_F(PuzzleViewsTest, OneTutorAtATimeTimedByItsDistance) {
    auto* tutor = ui->TutorEffects();
    auto* key = Item("Key");
    const engine::Vector3 from = key->transform()->position();
    tutor->ShowDragItemTutor(key, {from.x, from.y - 500, 0});
    EXPECT_FLOAT_EQ(tutor->LoopDuration(), 1.75f + 0.8f);
    tutor->ShowDragItemTutor(key, from);
    EXPECT_FLOAT_EQ(tutor->LoopDuration(), 1.75f) << "no distance, no move";
    world.Step();
    // Two tutors were shown, so a single root means the second replaced the first.
    EXPECT_EQ(TutorRoots(), 1);
    tutor->TryHideTutor();
    world.Step();
    EXPECT_EQ(TutorRoots(), 0);
}

TEST_F(PuzzleViewsTest, TheTutorCarriesTheItemsCopyToTheTargetAndLoops) {
    auto* tutor = ui->TutorEffects();
    auto* key = Item("Key");
    const engine::Vector3 from = key->transform()->position();
    const engine::Vector3 to{from.x, from.y - 500, 0};
    engine::Time::SetTimeScale(0);  // the story is paused: the hint runs on real time
    tutor->ShowDragItemTutor(key, to);
    engine::GameObject* root = tutor->CurrentTutor();
    ASSERT_NE(root, nullptr);
    world.RunFor(0.6f);
    EXPECT_NEAR(root->transform()->position().y, from.y, 1) << "the hand holds still first";
    // Brings the total to 1.5 s: 0.65 s of holding, 0.8 s of travel over 500 units and 0.05 s of
    // margin.
    world.RunFor(0.65f + 0.8f + 0.05f - 0.6f);
    EXPECT_NEAR(root->transform()->position().y, to.y, 1);
    // The total is now 2.6 s, just past the 2.55 s loop and inside the next hold, so the copy is
    // back at the start.
    world.RunFor(1.1f);
    EXPECT_NEAR(root->transform()->position().y, from.y, 1) << "the next loop starts over";
    EXPECT_TRUE(key->gameObject()->activeSelf()) << "the real item stays in place";
}

TEST_F(PuzzleViewsTest, PulsesJumpAndEaseBackToTheScaleAtCreationOnRealTime) {
    auto* key = Item("Key");
    key->transform()->SetLocalScale({2, 2, 1});  // a later change is not what a pulse returns to
    engine::Time::SetTimeScale(0);
    key->AnimateMediumPulse();
    // No time has run yet, so the jump is immediate. It is 1.4 times the creation scale of 1; from
    // the later scale of 2 it would be 2.8.
    EXPECT_FLOAT_EQ(key->transform()->localScale().x, 1.4f);
    world.RunFor(0.15f);
    EXPECT_GT(key->transform()->localScale().x, 1.f);
    world.RunFor(0.2f);
    EXPECT_FLOAT_EQ(key->transform()->localScale().x, 1.f);
    key->AnimateLightPulse();
    EXPECT_FLOAT_EQ(key->transform()->localScale().x, 1.2f);
}

TEST_F(PuzzleViewsTest, ContinueRunsItsCallbackOnce) {
    int done = 0;
    ui->IndicateLevelCompleted([&] { ++done; });
    ASSERT_TRUE(PressButton("Continue"));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ui->btnContinue->interactable);
    // The second tap goes straight to the button's point, as PressButton would skip a button the
    // renderer calls unreachable.
    const engine::Vector3 at = ui->btnContinue->transform()->position();
    world.Tap({at.x, at.y});
    world.Step();
    EXPECT_EQ(done, 1);
}

}  // namespace
