// The fail-recap scene on the real scene document: the replay's timeline in real and game time,
// the ad before it, the ways out, the developer panel, and the starts that cannot go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "game/Model/LevelRepoModel.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/Scenes/FrontEnd/FrontEndWorld.h"
#include "tests/support/Throws.h"

namespace {

using frontendtest::FIRST;
using frontendtest::SECOND;
using game::FailRecapScene;
using Phase = game::FailPlaybackController::PlaybackPhase;

// Drives the real scene through its visible labels. OpenRecap() enters it from the lobby, the
// helpers here wait for a playback phase or read the replay's position and bar, and a test that
// opens the scene repeatedly returns to the lobby in between.
class FailRecapSceneTest : public frontendtest::FrontEndWorld {
protected:
    double DirectorTime() { return Recap()->PlaybackDirector()->PlayableDirector().time(); }
    // Gives false when the phase has not come within the given seconds, so callers wrap it in
    // ASSERT_TRUE to stop there.
    bool Runs(Phase phase, float seconds = 10) {
        return RunUntil([&] { return CurrentPhase() == phase; }, seconds);
    }
    // Old messages are cleared first, so that a case cannot pass on an error logged by the case
    // before it.
    void ClearLogsAndBreak(bool breakTemplate) {
        world.ClearLogs();
        if (!breakTemplate) return;
        auto level = Model().LevelRepoModel().GetLevel(SECOND);
        // The link is changed through the level's shared reference and stays broken for the rest
        // of the test. The cases that follow it therefore use the other level.
        level.levelRef->levelPrefab = game::ResourceWeakLink<engine::Prefab>("Levels/Templates/gone");
    }
    float Fill() {
        auto* ui = Recap()->sceneUI.Get();
        return ui->stagePlayback.playbackProgressBar.imgProgressFill->fillAmount;
    }
};

// The second stage of the first level: a 6 s intro of which the last 3 s play, a 1.5 s fail.
TEST_F(FailRecapSceneTest, ReplayPlaysTheIntrosEndThePressedChoiceAndTheFailThenLeavesForTheLobby) {
    BootLobby();
    ASSERT_TRUE(OpenRecap(
        {.levelIndex = FIRST, .stageIndex = 1, .showAdBeforePlayback = false, .completionAction = {}}));
    Step(2);
    // Held on the replay's first frame behind the start screen: the intro's last 3 s begin at 8 s.
    EXPECT_DOUBLE_EQ(DirectorTime(), 8.0);
    world.RunFor(1);
    // A whole real second passes without the director moving, because the time scale is 0 behind
    // the start screen.
    EXPECT_DOUBLE_EQ(DirectorTime(), 8.0);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(ScreenHas("\"Watch the fail?\""));
    EXPECT_FALSE(ScreenHas("\"Watch (ad)\""));
    EXPECT_FALSE(Fails().IsFailWatched(FIRST, 1));

    ASSERT_TRUE(PressLabel("\"Watch\""));
    Step(2);
    const double start = Now();
    // Watched from the moment the replay starts.
    EXPECT_TRUE(Fails().IsFailWatched(FIRST, 1));
    // The event counts from 1, so level index 0 and stage index 1 are reported as 1 and 2.
    EXPECT_TRUE(
        world.HasLogContaining("eventName: fr_playback_begin, eventParams: (level_num: 1, stage_num: 2)"));
    // The bar covers three parts: 3 s of intro, 1.5 s for the press on the choice and 1.5 s of
    // fail, 6 s together.
    EXPECT_FLOAT_EQ(Recap()->PlaybackDuration(), 3.f + 1.5f + 1.5f);
    EXPECT_EQ(CurrentPhase(), Phase::PlayingIntro);
    EXPECT_FALSE(ScreenHas("\"Watch the fail?\""));

    ASSERT_TRUE(Runs(Phase::AwaitingUserChoice));
    const double choice = Now();
    EXPECT_NEAR(choice - start, 3.0, 0.05);
    EXPECT_NEAR(DirectorTime(), 11.0, 0.05);
    // The director went from 8 to 11 s, which is 3 of the bar's 6 seconds.
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    // The fail's picture on the left, the win's on the right; nobody needs to tap them.
    auto* panel = Recap()->optionButtonPanel.Get();
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(Options(), (std::vector<std::string>{"<first_shrug>", "<first_hug>"}));
    // The animator's history shows that the panel pressed the left option, the fail, by itself.
    const auto history = panel->animator->HistoryTexts();
    EXPECT_TRUE(std::any_of(history.begin(), history.end(), [](const std::string& h) {
        return h.find("ClickLeft") != std::string::npos;
    })) << ::testing::PrintToString(history);

    ASSERT_TRUE(Runs(Phase::PlayingFail));
    // The choice lasts as long as the press animation, with no input from the test.
    EXPECT_NEAR(Now() - choice, 1.5, 0.05);
    const double fail = Now();
    ASSERT_TRUE(Runs(Phase::Complete));
    EXPECT_NEAR(Now() - fail, 1.5, 0.05);
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_FLOAT_EQ(Recap()->sceneUI->stagePlayback.playbackProgressBar.Progress(), 1.f);
    EXPECT_FALSE(panel->IsShown());

    // Continue rises into place: not there in its first 0.5 s, in place 1 s after the screen opened.
    EXPECT_TRUE(ScreenHas("\"What a fail!\""));
    EXPECT_FALSE(Find([](auto& t) { return t.label == "\"Go on\""; }));
    // One laughing reaction plays over the screen, in real time, and goes by itself.
    EXPECT_TRUE(ScreenHas("\"\U0001F602\""));
    EXPECT_EQ(Recap()->sceneUI->stagePostWatch.emojiReactionEffectContainer->childCount(), 1);
    // Game time stands still on this screen, so the reaction can disappear only if it runs on real
    // time. It is still there after 1 s and gone by about 1.6 s.
    world.RunFor(1.f);
    EXPECT_TRUE(ScreenHas("\"\U0001F602\""));
    world.RunFor(0.6f);
    EXPECT_FALSE(ScreenHas("\"\U0001F602\""));
    ASSERT_TRUE(PressLabel("\"Go on\""));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Lobby"; }, 3));
    // Leaving without a completion action must not leave a launch record waiting for the lobby.
    EXPECT_FALSE(game::LobbyScene::HasPendingSceneParams());
}

// One stage with the position on the director's timeline where its replay must begin, and the
// length its progress bar must cover.
struct IntroCase {
    const char* name;
    int level, stage;
    double introStart;    // where the replay begins
    float totalDuration;  // of the progress bar
};

TEST_F(FailRecapSceneTest, IntrosOfThreeSecondsOrMorePlayOnlyTheirLastThreeSeconds) {
    // The start is the intro's end minus 3 s, but not before the intro itself. The 6 s intro runs
    // from 5 to 11 s and starts at 8; the 12 s one runs from 6 to 18 s and starts at 15. The 2 s
    // intro is shorter than the limit and keeps its start.
    const IntroCase cases[] = {
        {"2 s intro plays whole", FIRST, 0, 0.0, 2.f + 1.5f + 1.5f},
        {"3 s intro starts at its own start", SECOND, 0, 0.0, 3.f + 1.5f + 1.5f},
        {"6 s intro is cut to 3 s", FIRST, 1, 8.0, 3.f + 1.5f + 1.5f},
        {"12 s intro is cut to 3 s", SECOND, 1, 15.0, 3.f + 1.5f + 1.5f},
    };
    BootLobby();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenRecap({.levelIndex = c.level,
                               .stageIndex = c.stage,
                               .showAdBeforePlayback = false,
                               .completionAction = {}}));
        Step(2);
        EXPECT_DOUBLE_EQ(DirectorTime(), c.introStart);
        // The controller's total leaves out the press animation, so it is added here to get the
        // full length of the bar.
        EXPECT_FLOAT_EQ(
            Recap()->PlaybackController()->EvalTotalDuration(FailRecapScene::MAX_INTRO_STAGE_DURATION) +
                game::FailRecapOptionButtonPanel::PRESS_ANIMATION_DURATION,
            c.totalDuration);
        // The replay was never started, so the scene is left by a direct request rather than
        // through its own ending.
        Recap()->sceneTransitions->ScheduleSceneChange("Lobby");
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Lobby"; }, 3));
    }
}

// An ad is expected only when the fail is unwatched and the launch record asks for one; either
// condition failing is enough to skip it.
struct AdCase {
    const char* name;
    bool watchedBefore;
    bool showAdBeforePlayback;
    bool expectAd;
};

TEST_F(FailRecapSceneTest, AnUnwatchedFailAsksForTheInterstitialAndPlaysAQuarterSecondAfterItsAnswer) {
    const AdCase cases[] = {
        {"unwatched with the ad", false, true, true},
        {"watched before", true, true, false},
        {"launched without the ad", false, false, false},
    };
    BootLobby();
    // Ad answers are held in ads->open until the test gives them, which lets it look at the scene
    // while it waits.
    ads->holdInterstitials = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the scene opens, because the scene decides about the ad from the state it
        // finds at its start.
        if (c.watchedBefore) Fails().SetFailWatched(FIRST, 0);
        ads->calls.clear();
        ads->open.clear();
        ASSERT_TRUE(OpenRecap({.levelIndex = FIRST,
                               .stageIndex = 0,
                               .showAdBeforePlayback = c.showAdBeforePlayback,
                               .completionAction = {}}));
        Step(2);
        EXPECT_EQ(ScreenHas("\"Watch (ad)\""), c.expectAd);
        EXPECT_EQ(ScreenHas("button \"Watch\""), !c.expectAd);
        // The tap area anywhere on the screen watches too.
        ASSERT_TRUE(PressLabel("TapToWatch"));
        Step(2);
        EXPECT_EQ(ads->Count("ShowInterstitial ad_int_fail_recap_start"), c.expectAd ? 1 : 0);
        if (c.expectAd) {
            world.RunFor(1);
            // The scene keeps waiting while the ad is unanswered; a full second does not start the
            // replay.
            EXPECT_FALSE(Recap()->IsPlaybackStarted());
            ASSERT_EQ(ads->open.size(), 1u);
            ads->open.front()(false);  // refused or not shown: the replay still starts
            // The delay is a quarter second: nothing has started 0.2 s after the answer, and at
            // 0.3 s the replay is running.
            world.RunFor(0.2f);
            EXPECT_FALSE(Recap()->IsPlaybackStarted());
            world.RunFor(0.1f);
        }
        EXPECT_TRUE(Recap()->IsPlaybackStarted());
        Recap()->sceneTransitions->ScheduleSceneChange("Lobby");
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Lobby"; }, 3));
        // Starting the replay marked the fail as watched, so the mark is removed to give the next
        // case an unwatched fail.
        Fails().ClearWatchedFails(FIRST);
    }
}

TEST_F(FailRecapSceneTest, TheCompletionActionGetsTheWatchedFlagOfTheSceneStart) {
    BootLobby();
    std::vector<bool> flags;
    // Builds a record whose action notes the flag and then schedules the lobby. With an action
    // set, leaving the scene is the action's job, so without that call the waits below would run
    // out.
    auto record = [&](bool showAd) {
        return FailRecapScene::SceneParams{
            .levelIndex = FIRST,
            .stageIndex = 1,
            .showAdBeforePlayback = showAd,
            .completionAction = [&flags](game::ISceneTransitionManager& transitions, bool watchedBefore) {
                flags.push_back(watchedBefore);
                transitions.ScheduleSceneChange(
                    game::ISceneTransitionManager::Helpher::CreateSceneChangeAction("Lobby"));
            }};
    };
    // Declined: the fail stays unwatched.
    ASSERT_TRUE(OpenRecap(record(false)));
    ASSERT_TRUE(WaitAndPress("\"Not now\""));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Lobby"; }, 3));
    EXPECT_FALSE(Fails().IsFailWatched(FIRST, 1));
    // Watched to the end: the action still hears "not watched before", once however often Go on is hit.
    ASSERT_TRUE(OpenRecap(record(false)));
    ASSERT_TRUE(WaitAndPress("\"Watch\""));
    // The longer wait covers the 6 s replay and the time the button needs to rise into place.
    ASSERT_TRUE(WaitAndPress("\"Go on\"", 20));
    Step();
    // A second completion while the scene is fading out must be ignored; otherwise the action
    // would add a fourth flag.
    Recap()->OnSceneCompleted();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Lobby"; }, 3));
    // Seen again: watched before.
    ASSERT_TRUE(OpenRecap(record(true)));
    ASSERT_TRUE(WaitAndPress("\"Not now\""));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Lobby"; }, 3));
    // The middle visit gives false although its replay marked the fail as watched, because the
    // flag is taken at the start of the scene. The third visit finds the mark and gives true.
    EXPECT_EQ(flags, (std::vector<bool>{false, false, true}));
}

TEST_F(FailRecapSceneTest, AnAdAnswerAfterTheSceneIsGoneDoesNothing) {
    BootLobby();
    ads->holdInterstitials = true;
    ASSERT_TRUE(OpenRecap(
        {.levelIndex = FIRST, .stageIndex = 0, .showAdBeforePlayback = true, .completionAction = {}}));
    ASSERT_TRUE(WaitAndPress("\"Watch (ad)\""));
    Step(2);
    ASSERT_EQ(ads->open.size(), 1u);
    Recap()->sceneTransitions->ScheduleSceneChange("Lobby");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Lobby"; }, 3));
    // The held answer still refers to a scene that no longer exists, so its callback has to notice
    // that and stop.
    ads->open.front()(true);
    // Runs well past the quarter second delay, so a replay started by mistake would have time to
    // show itself.
    world.RunFor(1);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

// A start that must fail, with a part of the error text it has to log. Without a record the scene
// is requested by name, and breakTemplate makes the level's template impossible to load.
struct FailureCase {
    const char* name;
    int level, stage;
    bool withRecord;
    bool breakTemplate;
    const char* message;
};

TEST_F(FailRecapSceneTest, AStartThatCannotGoOnLogsItsErrorAndLeavesForTheLobby) {
    // The last two cases differ: index 9 lies beyond the level's stages, while stage 2 exists but
    // has no fail to replay.
    const FailureCase cases[] = {
        {"no launch record", FIRST, 0, false, false,
         "FailRecap scene started without FailRecapScene.SceneParams parameter."},
        {"level template missing", SECOND, 0, true, true,
         "Failed to load a level at path: \"Levels/Templates/gone\""},
        {"stage out of range", FIRST, 9, true, false, "Index was out of range"},
        {"stage without a fail", FIRST, 2, true, false,
         "Level with index 0 doesn't have a fail phase for stage index 2"},
    };
    BootLobby();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogsAndBreak(c.breakTemplate);
        if (c.withRecord)
            FailRecapScene::ShowScene(Transitions(), {.levelIndex = c.level,
                                                      .stageIndex = c.stage,
                                                      .showAdBeforePlayback = false,
                                                      .completionAction = {}});
        else
            Transitions().ScheduleSceneChange("FailRecap");
        // The recap does become active first; the failure is met inside it, and it then goes back
        // to the lobby without any input.
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "FailRecap"; }, 3));
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Lobby"; }, 3));
        EXPECT_TRUE(world.HasLogContaining(c.message)) << ::testing::PrintToString(world.Logs());
        // The lobby uncovers itself.
        world.RunFor(0.5f);
        // An aborted start must not leave the screen covered by the fade.
        EXPECT_EQ(Transitions().fadeScreen->Alpha(), 0.f);
    }
}

TEST_F(FailRecapSceneTest, DeveloperPanelFinishesTheReplayAndFastForwardsWhileHeld) {
    BootLobby();
    ASSERT_TRUE(OpenRecap(
        {.levelIndex = FIRST, .stageIndex = 1, .showAdBeforePlayback = false, .completionAction = {}}));
    ASSERT_TRUE(WaitAndPress("\"Watch\""));
    auto* panel = Recap()->debugDirectorPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    ASSERT_TRUE(PressLabel("PanelToggle"));
    Step(2);
    ASSERT_TRUE(panel->IsShown());

    // The handlers are called directly, since the button has to stay held while time passes.
    panel->OnFastForwardButtonDown();
    world.RunFor(0.5f);
    // The speed climbs while the button is held: between 1 and 4 after half a second, at its limit
    // of 4 after 1.5 s. Releasing it returns to 1 at once, with no ramp down.
    EXPECT_GT(panel->TimeScale(), 1.f);
    EXPECT_LT(panel->TimeScale(), 4.f);
    world.RunFor(1.f);
    EXPECT_FLOAT_EQ(panel->TimeScale(), 4.f);
    panel->OnFastForwardButtonUp();
    EXPECT_FLOAT_EQ(panel->TimeScale(), 1.f);

    ASSERT_TRUE(PressLabel("\"Restart\""));
    Step(2);
    // Restart only logs that it is not supported and leaves the replay where it is, so Finish can
    // still be tried afterwards.
    EXPECT_TRUE(world.HasLogContaining("The restart functionality is not supported."));
    ASSERT_TRUE(PressLabel("\"Finish\""));
    Step(2);
    EXPECT_EQ(CurrentPhase(), Phase::Complete);
    EXPECT_TRUE(Recap()->IsPlaybackCompleteRoutineStarted());
    // Reaching the end closes the panel too, although nobody toggled it again.
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(ScreenHas("\"What a fail!\""));
}

TEST_F(FailRecapSceneTest, ScreensShowOnceKeepHiddenProgressAndMoveTheWindowKeepingItsWidth) {
    BootLobby();
    ASSERT_TRUE(OpenRecap(
        {.levelIndex = FIRST, .stageIndex = 1, .showAdBeforePlayback = false, .completionAction = {}}));
    Step(2);
    auto& ui = *Recap()->sceneUI;
    // A second start screen over the first adds no listeners.
    int extra = 0;
    ui.ShowTapToPlay(
        true, [&] { ++extra; }, [&] { ++extra; });
    // The second call is ignored as a whole: its ad label does not appear, and its listeners are
    // not called when Watch is pressed below.
    EXPECT_FALSE(ScreenHas("\"Watch (ad)\""));
    // Progress set while the bar is hidden shows when it next shows.
    ui.SetPlaybackProgress(0.4f);
    EXPECT_FLOAT_EQ(Fill(), 0.f);
    auto* window = ui.levelContentWindow.windowRoot.Get();
    const engine::Vector2 home = window->size();
    const float place = ui.stagePlayback.levelContentWindowLocation->size().y;
    // The target place must differ from the window in height and in width, or the size checks
    // below would prove nothing.
    ASSERT_NE(home.y, place);
    ASSERT_NE(home.x, ui.stagePlayback.levelContentWindowLocation->size().x);
    ui.ShowPlaybackProgress();
    EXPECT_FLOAT_EQ(Fill(), 0.4f);

    ASSERT_TRUE(PressLabel("\"Watch\""));
    Step(2);
    EXPECT_EQ(extra, 0);
    EXPECT_TRUE(Recap()->IsPlaybackStarted());
    // Just over a second is enough for the window to finish its move. It takes the height of the
    // new place and keeps its own width.
    world.RunFor(1.05f);
    EXPECT_FLOAT_EQ(window->size().x, home.x);
    EXPECT_FLOAT_EQ(window->size().y, place);
    ASSERT_TRUE(Runs(Phase::Complete));
    world.RunFor(1.05f);
    // After the replay the window returns to the height it had on the start screen, its width
    // still unchanged.
    EXPECT_FLOAT_EQ(window->size().x, home.x);
    EXPECT_FLOAT_EQ(window->size().y, home.y);
}

TEST_F(FailRecapSceneTest, ContinueOutsideTheChoiceRaises) {
    BootLobby();
    ASSERT_TRUE(OpenRecap(
        {.levelIndex = FIRST, .stageIndex = 0, .showAdBeforePlayback = false, .completionAction = {}}));
    Step(2);
    // Continuing is allowed only while the choice is awaited. The phase is already PlayingIntro
    // here, even though the replay is still held behind the start screen.
    ASSERT_TRUE(test::ThrowsWithMessage<std::exception>(
        [&] { Recap()->PlaybackController()->ContinueAfterUserChoice(); },
        "The playback phase must be AwaitingUserChoice but is PlayingIntro"))
        << "no error";
}

// The watch-completion card, made through the scene's manager from the game's template.
TEST_F(FailRecapSceneTest, CompletionCardShowsTheLevelAndStagePlaysOutInRealTimeAndGoes) {
    BootLobby();
    // The card gets its own full-screen canvas with a high sorting order, so that it is drawn over
    // the recap's screens.
    auto* host = ui::RectTransform::CreateObject("CardHost");
    host->SetAnchors({0, 0}, {1, 1});
    host->gameObject()->AddComponent<ui::Canvas>()->sortingOrder = 10;
    auto* thumbnail = engine::Resources::Load<ui::Sprite>("Levels/Pictures/first_hug");
    ASSERT_NE(thumbnail, nullptr);
    for (bool merge : {false, true}) {
        SCOPED_TRACE(merge ? "into the roster" : "plain");
        FailRecapScene::CompletionPopupManager cards;
        cards.popupHost = host;
        cards.popupPrefab = engine::Resources::Load<engine::Prefab>("UI/FailRecap/WatchCompletionPopup")
                                ->Root()
                                ->GetComponent<game::FailRecapWatchCompletionPopup>();
        // With game time stopped, the card can finish only if it runs on real time.
        engine::Time::SetTimeScale(0);
        int completed = 0;
        // Declared before the callback that reads it and filled in after Show() returns. This
        // works because the callback comes at the end of the card's animation, not during Show().
        game::FailRecapWatchCompletionPopup* card = nullptr;
        std::deque<animator::AnimatorRecord> played;
        cards.Show(1, 2, thumbnail, merge, [&] {
            ++completed;
            // The history is copied inside the callback, while the card still exists; one step
            // later it is gone.
            played = card->animator->History();
        });
        // Ignored while the first card is up. If its callback ran, completed would jump by 100 and
        // fail the check for 1.
        cards.Show(4, 0, nullptr, merge, [&] { completed += 100; });  // one card at a time
        ASSERT_TRUE(cards.IsPopupShown());
        card = cards.PopupInstance();
        // Both indices are shown counting from 1, so level 1 and stage 2 read as 2-3.
        EXPECT_EQ(card->lblTitle->text, "Level 2-3");
        EXPECT_EQ(card->imgThumbnail->sprite.Get(), thumbnail);
        const double shownAt = Now();
        world.RunFor(0.5f);
        EXPECT_TRUE(ScreenHas("\"Level 2-3\"")) << Screen();
        std::vector<std::string> entered;
        // Stays at -1 if the trigger is never set, which makes the timing check below fail.
        double disappearAt = -1;
        ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 5));
        const double doneAt = Now();
        EXPECT_NEAR(doneAt - shownAt,
                    game::FailRecapWatchCompletionPopup::APPEAR_DURATION +
                        game::FailRecapWatchCompletionPopup::DISAPPEAR_DURATION,
                    0.05);
        for (const auto& r : played) {
            if (r.action == animator::AnimatorAction::StateEntered) entered.push_back(r.name);
            if (r.action == animator::AnimatorAction::SetTrigger && r.name == "PlayDisappear")
                disappearAt = r.unscaledTime;
        }
        EXPECT_NEAR(disappearAt - shownAt, game::FailRecapWatchCompletionPopup::APPEAR_DURATION, 0.05);
        // Both variants enter and appear the same way; the merge flag changes just the last state.
        EXPECT_EQ(entered, (std::vector<std::string>{"Hidden", "Appear",
                                                     merge ? "DisappearIntoRoster" : "Disappear"}));
        Step();
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(cards.IsPopupShown());
        EXPECT_FALSE(ScreenHas("\"Level 2-3\""));
    }
    // The time scale is global and was set to 0 for the cards, so it is put back before the test
    // ends.
    engine::Time::SetTimeScale(1);
}

}  // namespace
