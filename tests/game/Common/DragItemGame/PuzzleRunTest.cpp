// A whole puzzle as a player plays it: reading item and target positions off the text screen and
// dragging, with mistakes, hints and the Continue button.
#include <gmock/gmock.h>

#include "game/Common/DragItemGame/DragItemGameHintManager.h"
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"
#include "tests/support/Throws.h"

namespace {

using puzzletest::PuzzleWorld;
using ::testing::HasSubstr;
using ::testing::Not;

class PuzzleRunTest : public PuzzleWorld {};

TEST_F(PuzzleRunTest, TheScreenShowsTheTaskItemsAndTargetsWithTheirPlaces) {
    NotFirstPuzzle();
    StartPuzzle();
    const std::string screen = Screen();
    EXPECT_THAT(
        screen,
        HasSubstr("\"Put the key in the lock and the coin in the jar, then throw the apple core away.\""));
    EXPECT_THAT(screen, HasSubstr("item Key (240, 1260)"));
    EXPECT_THAT(screen, HasSubstr("item Coin (540, 1260)"));
    // The script opened its targets in the first frame; drops reach them from the next one.
    EXPECT_THAT(screen, HasSubstr("target (closed) Lock (290, 660)"));
    EXPECT_THAT(screen, HasSubstr("target (closed) Jar (790, 660)"));
    EXPECT_THAT(screen, Not(HasSubstr("Continue")));
    EXPECT_FALSE(HintButtonVisible());
    world.Step();
    EXPECT_THAT(Screen(), HasSubstr("target Lock (290, 660)"));
    EXPECT_THAT(Screen(), HasSubstr("target Jar (790, 660)"));
}

// What a drop did shows from its release until the next press: the shake and the burst of the
// picture do not reach the text screen.
TEST_F(PuzzleRunTest, EachDropSaysWhatBecameOfItUntilTheNextPress) {
    NotFirstPuzzle();
    StartPuzzle();
    world.Step();
    const struct {
        const char* item;
        const char* target;  // empty: a tap on the item; "-": thrown far off its place, onto nothing
        const char* line;
    } drops[] = {
        {"Key", "Jar", "dropped Key onto Jar: refused"},
        {"Coin", "", "dropped Coin onto no target: refused"},
        {"AppleCore", "-", "dropped AppleCore onto no target: refused"},  // not yet: the key and coin first
        {"Key", "Lock", "dropped Key onto Lock: taken"},
        {"Coin", "Jar", "dropped Coin onto Jar: taken"},
        {"AppleCore", "-", "threw away AppleCore: taken"},
    };
    for (const auto& d : drops) {
        SCOPED_TRACE(d.line);
        world.RunFor(0.5f);
        const std::string target = d.target;
        if (target.empty()) {
            world.Tap(*Seen(std::string("item ") + d.item));
            world.Step();
        } else if (target == "-") {
            const auto at = *Seen(std::string("item ") + d.item);
            world.Drag(at, {at.x - 300, at.y + 200});
            world.Step();
        } else {
            DragOnto(d.item, d.target);
        }
        EXPECT_THAT(Screen(), HasSubstr("\n  " + std::string(d.line) + "\n"));
        if (&d == &drops[0]) {
            world.PointerDown({540, 300});
            world.Step();
            EXPECT_THAT(Screen(), Not(HasSubstr("dropped"))) << "a press clears it";
            world.PointerUp({540, 300});
            world.Step();
        }
    }
    EXPECT_THAT(Screen(), HasSubstr("button \"Continue\""));
}

TEST_F(PuzzleRunTest, TheHintHandSaysWhatItCarriesFromWhereToWhere) {
    NotFirstPuzzle();
    StartPuzzle();
    world.Step();
    controller->TryShowNextHint();
    world.RunFor(0.2f);
    EXPECT_THAT(Screen(), HasSubstr("hint: drag Key (240, 1260) onto Lock (290, 660)"));
    world.PointerDown({540, 300});
    world.Step();
    EXPECT_THAT(Screen(), Not(HasSubstr("hint:"))) << "a press removes the hand";
    world.PointerUp({540, 300});
    world.Step();
    // The last move throws the apple core off the picture: the hand heads for the nearer edge.
    DragOnto("Key", "Lock");
    DragOnto("Coin", "Jar");
    world.RunFor(0.5f);
    controller->TryShowNextHint();
    world.RunFor(0.2f);
    EXPECT_THAT(Screen(), HasSubstr("hint: throw away AppleCore (840, 1260) towards ("));
}

// A target that no step waits for yet says so, and so does a drop on it; it opens when the script
// gets there. The tape shows with the last piece but its seams open only once the ticket has moved.
TEST_F(PuzzleRunTest, ATargetOpensWhenTheScriptWaitsForIt) {
    NotFirstPuzzle();
    StartPuzzle(Template<game::DragItemBaseLevel>("DragItemGame/Levels/DigLevelTornShowTicket"));
    world.RunFor(0.2f);
    const std::string screen = Screen();
    EXPECT_THAT(screen, HasSubstr("target (closed) Tape0 "));
    EXPECT_THAT(screen, HasSubstr("target (closed) Ticket "));
    EXPECT_THAT(screen, HasSubstr("target Piece0Place "));
    for (int k = 0; k < 6; ++k) DragOnto("Piece" + std::to_string(k), "Piece" + std::to_string(k) + "Place");
    world.RunFor(0.05f);
    ASSERT_TRUE(Seen("item Tape")) << Screen();
    EXPECT_THAT(Screen(), HasSubstr("target (closed) Tape0 "));
    DragOnto("Tape", "Tape0");
    EXPECT_THAT(Screen(), HasSubstr("dropped Tape onto Tape0 (closed): refused"));
    world.RunFor(0.5f);
    EXPECT_THAT(Screen(), HasSubstr("  target Tape0 ("));
    DragOnto("Tape", "Tape0");
    EXPECT_THAT(Screen(), HasSubstr("dropped Tape onto Tape0: taken"));
    EXPECT_TRUE(Seen("item Tape")) << "the tape stays for the next seam";
}

TEST_F(PuzzleRunTest, APlayerSolvesItWithMistakesAndAPaidHint) {
    NotFirstPuzzle();
    StartPuzzle();
    // Wrong: the key into the jar, then a tap on the coin that lands nowhere accepting.
    DragOnto("Key", "Jar");
    EXPECT_TRUE(HintButtonVisible()) << "a mistake offers the hint at once";
    EXPECT_THAT(Screen(), HasSubstr("\"Hint AD\""));
    world.Tap(*Seen("item Coin"));
    world.Step();
    EXPECT_EQ(controller->Telemetry()->MistakeCount(), 2);

    // The hint costs an ad: none ready shows the no-connection notice, nothing else.
    ASSERT_TRUE(PressButton("Hint AD"));
    EXPECT_EQ(noConnection, 1);
    EXPECT_EQ(controller->UI()->TutorEffects()->CurrentTutor(), nullptr);
    ads->rewardedReady = true;
    ASSERT_TRUE(PressButton("Hint AD"));
    ASSERT_EQ(ads->calls.back(), "ShowRewardedAd ad_rwd_drag_item_game_hint");
    ads->Close(false);
    world.Step();
    EXPECT_EQ(controller->UI()->TutorEffects()->CurrentTutor(), nullptr) << "a skipped ad shows no hint";
    ASSERT_TRUE(PressButton("Hint AD"));
    ads->Close(true);
    world.Step();
    ASSERT_NE(controller->UI()->TutorEffects()->CurrentTutor(), nullptr);
    EXPECT_THAT(Screen(), Not(HasSubstr("\"Hint AD\""))) << "after a hint the next press is free";
    const size_t adsAsked = ads->calls.size();
    ASSERT_TRUE(PressButton("Hint"));
    EXPECT_EQ(ads->calls.size(), adsAsked);
    EXPECT_EQ(controller->Telemetry()->HintRequestCount(), 4);

    // Correct drops hide the button; the apple goes last, thrown far off its place.
    DragOnto("Key", "Lock");
    EXPECT_FALSE(HintButtonVisible());
    EXPECT_FALSE(Seen("item Key")) << "a used item leaves the screen";
    DragOnto("Coin", "Jar");
    world.RunFor(0.5f);
    auto apple = *Seen("item AppleCore");
    world.Drag(apple, {apple.x, apple.y - 500});
    world.Step();
    EXPECT_THAT(Screen(), HasSubstr("button \"Continue\""));
    EXPECT_EQ(Events("id: SamplePuzzle, duration: "), 1);
    EXPECT_EQ(Events("mistake_count: 2, hint_request_count: 4"), 1);

    // Input is off now; Continue runs the owner's callback once however often it is pressed.
    EXPECT_TRUE(PressButton("Continue"));
    PressButton("Continue");
    EXPECT_EQ(continued, 1);
    controller->HandleLevelComplete();
    EXPECT_EQ(Events(""), 1) << "a second completion sends nothing";
}

TEST_F(PuzzleRunTest, TheFirstPuzzleEverGivesAFreeHintAtHalfASecond) {
    StartPuzzle();
    world.RunFor(0.3f);
    EXPECT_EQ(controller->UI()->TutorEffects()->CurrentTutor(), nullptr);
    world.RunFor(0.3f);
    EXPECT_NE(controller->UI()->TutorEffects()->CurrentTutor(), nullptr);
    EXPECT_EQ(world.rt().Prefs().GetInt("Tutorial.DragItemGame.FirstInteraction"), 1);
    EXPECT_FALSE(controller->HintManager().RequireAdWatchOnLevel());
    // A mistake offers the button without the ad badge: hints are free on this level.
    DragOnto("Coin", "Lock");
    EXPECT_TRUE(HintButtonVisible());
    EXPECT_THAT(Screen(), Not(HasSubstr("\"Hint AD\"")));
}

TEST_F(PuzzleRunTest, AFirstPuzzleWithNothingToHintStillUsesUpTheFreeHint) {
    engine::Time::SetTimeScale(0);  // as under the host: the check runs on real time
    StartCodeLevel(NewLevel());
    world.RunFor(0.6f);
    EXPECT_EQ(controller->UI()->TutorEffects()->CurrentTutor(), nullptr);
    EXPECT_EQ(world.rt().Prefs().GetInt("Tutorial.DragItemGame.FirstInteraction"), 1);
    EXPECT_FALSE(controller->HintManager().RequireAdWatchOnLevel()) << "hints stay free on this level";
    world.RunFor(5);
    EXPECT_FALSE(HintButtonVisible()) << "nothing to hint: no idle offer";
}

TEST_F(PuzzleRunTest, TheEventNeedsBothEndsOfTheGame) {
    game::DragItemGameTelemetryHelper early("P");
    ASSERT_TRUE(test::ThrowsWithMessage<std::exception>([&] { early.DispatchTelemetryEvent(); },
                                                        "Game start was never handled."));
    early.HandleGameStart();
    ASSERT_TRUE(test::ThrowsWithMessage<std::exception>([&] { early.DispatchTelemetryEvent(); },
                                                        "Game finish was never handled."));
}

TEST_F(PuzzleRunTest, IdleForFiveSecondsOffersTheButtonAndAPressRemovesTheTutor) {
    NotFirstPuzzle();
    StartPuzzle();
    world.RunFor(4.8f);
    EXPECT_FALSE(HintButtonVisible());
    world.RunFor(0.3f);
    EXPECT_TRUE(HintButtonVisible());
    // A free hint (as the test scene gives), then a press anywhere removes it.
    controller->TryShowNextHint();
    world.Step();
    ASSERT_NE(controller->UI()->TutorEffects()->CurrentTutor(), nullptr);
    world.Tap({540, 300});
    world.Step();
    EXPECT_EQ(controller->UI()->TutorEffects()->CurrentTutor(), nullptr);
}

TEST_F(PuzzleRunTest, HideAndDestroyRemovesThePuzzleOnceEvenWhenItsScreenIsInactive) {
    NotFirstPuzzle();
    StartPuzzle();
    engine::Ref<engine::GameObject> go = controller->gameObject();
    controller->HideAndDestroy();
    controller->HideAndDestroy();
    world.RunFor(0.2f);
    EXPECT_TRUE(go);
    world.RunFor(0.1f);
    EXPECT_FALSE(go);

    StartPuzzle();
    engine::Ref<engine::GameObject> second = controller->gameObject();
    second->SetActive(false);
    controller->HideAndDestroy();
    world.Step();
    EXPECT_FALSE(second) << "an inactive screen cannot time its hide; it goes at once";
}

}  // namespace
