// The real dance scene: its states and transitions, a duel won, a duel lost with the fail banner,
// the revive and the longer timer, and the level completed through the dialog to the next level.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <tuple>

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Model/FailRecapModel.h"
#include "game/Scenes/DanceGame/DanceState/DanceStateFactory.h"
#include "game/Scenes/DanceGame/DanceState/LevelCompletedDanceState.h"
#include "game/Scenes/DanceGame/DanceState/LevelFailedDanceState.h"
#include "game/Scenes/DanceGame/DanceState/LevelOutroDanceState.h"
#include "game/Scenes/DanceGame/DanceState/PreGameDanceState.h"
#include "game/Scenes/DanceGame/DanceState/StageIntroDanceState.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "tests/game/Scenes/DanceGame/DanceSceneWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::LevelCompletedDanceState;
using game::LevelFailedDanceState;
using game::LevelOutroDanceState;
using game::PreGameDanceState;
using game::StageDuelDanceState;
using game::StageIntroDanceState;

// Drives the real scene and names its current state as a short string, so that tests can compare
// states, stage included, and print them on failure.
class DanceGameSceneTest : public gametest::DanceSceneWorld {
protected:
    // Returns the live configuration by reference, so a change has to be made before Enter for the
    // duels of that visit to be built with it.
    game::DanceGameConfig& Tuning() { return game::GameConfigWrapper::GetConfig().danceGameConfig; }
    // Intro and duel names carry the stage index, such as "Duel 1". "none" means that there is no
    // scene or no current state, and "other" is a state not listed here.
    std::string StateName() {
        game::IDanceState* s = State();
        if (!s) return "none";
        if (dynamic_cast<PreGameDanceState*>(s)) return "PreGame";
        if (auto* i = dynamic_cast<StageIntroDanceState*>(s))
            return "Intro " + std::to_string(i->StageIndex());
        if (auto* d = dynamic_cast<StageDuelDanceState*>(s)) return "Duel " + std::to_string(d->StageIndex());
        if (dynamic_cast<LevelOutroDanceState*>(s)) return "Outro";
        if (dynamic_cast<LevelCompletedDanceState*>(s)) return "Completed";
        if (dynamic_cast<LevelFailedDanceState*>(s)) return "Failed";
        return "other";
    }
    int level = 0;
    // A fatal failure here keeps the test body from running, so no test starts without a valid
    // level.
    void SetUp() override {
        auto levels = DanceLevels();
        ASSERT_FALSE(levels.empty());
        level = levels[0];  // two stages
    }
};

TEST_F(DanceGameSceneTest, TransitionsApplyAtTheManagersNextUpdateOnly) {
    // Each row enters the scene anew in reach, so no row depends on where the previous one ended.
    struct Row {
        const char* from;
        std::function<void()> reach;
        std::function<void()> event;
        const char* to;
    } rows[] = {
        {"PreGame", [&] { Enter(level, false); },
         [&] { Scene()->GetDanceGameUi()->tapToPlayScreen->OnUserTap.Invoke(); }, "Intro 0"},
        {"Duel 0",
         [&] {
             Enter(level);
             ReachDuel(0);
         },
         [&] { StateAs<StageDuelDanceState>()->OnPlayerReachesGoal(); }, "Intro 1"},
        {"Duel 1",
         [&] {
             Enter(level);
             // Jumps over stage 0 without playing it. ReachDuel then waits out the intro of stage
             // 1.
             Scene()->GoNextStageDebug();
             ReachDuel(1);
         },
         [&] { StateAs<StageDuelDanceState>()->OnPlayerReachesGoal(); }, "Outro"},
        {"Duel 0",
         [&] {
             Enter(level);
             ReachDuel(0);
         },
         [&] {
             // Defeat is not immediate: the duel must still be current after these 1.45 s, and
             // "Failed" must follow within the 0.1 s run below.
             StateAs<StageDuelDanceState>()->OnEnemyReachesGoal();
             world.RunFor(1.45f);
         },
         "Failed"},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
        r.reach();
        // The event lambdas use the state they expect without a null check, so a wrong starting
        // state has to end the test here.
        ASSERT_EQ(StateName(), r.from);
        r.event();
        EXPECT_EQ(StateName(), r.from);  // requested, not yet applied
        world.RunFor(0.1f);
        EXPECT_EQ(StateName(), r.to);
    }
    ExpectNoErrors();
}

TEST_F(DanceGameSceneTest, WonDuelScoresTheTutorTapAndMovesOnAtTheNextFrame) {
    Enter(level);
    auto* duel = ReachDuel(0);
    ASSERT_NE(duel, nullptr);
    const auto keep = duel->shared_from_this();  // read after the state has ended
    const float timeLeft = duel->GetEnemyGoalTimer()->TimeLeft();
    world.RunFor(1);
    EXPECT_FLOAT_EQ(duel->GetEnemyGoalTimer()->TimeLeft(), timeLeft);  // the tutor holds the opponent
    EXPECT_TRUE(Scene()->GetDanceGameUi()->tapToDanceTutor.IsShown());
    TapFloor();  // lands on the tutor overlay and scores
    world.Step();
    EXPECT_FALSE(Scene()->GetDanceGameUi()->tapToDanceTutor.IsShown());
    EXPECT_FLOAT_EQ(duel->GetTapHandler()->ScoreCurrent(), 1);
    // 200 is only a ceiling. TapDuel returns once the duel is decided, which leaves the score at
    // 61.
    TapDuel(200);
    EXPECT_TRUE(duel->HasPlayerWon());
    EXPECT_EQ(duel->GetTapHandler()->ScoreCurrent(), 61);
    world.Step();
    EXPECT_EQ(StateName(), "Intro 1");
    // Counts over all logs since the world was made, so a result reported twice fails as well.
    EXPECT_EQ(CountLogs("LevelCompleteEvent"), 1) << Joined(world.Logs());
    ExpectNoErrors();
}

// The text screen reads the 3-2-1 before the duel, then both bars as shares of the goal under the
// stage's goal icon: the player's grows with taps, the opponent's with its timer.
TEST_F(DanceGameSceneTest, TheScreenShowsTheCountdownAndBothBarsOfTheDuel) {
    Enter(level);
    // A set, because the same number is on the screen for many frames. It proves that all three
    // were seen, not in which order.
    std::set<std::string> counted;
    std::string duelLine;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // The predicate also does the collecting: it reads the screen each time it is asked,
            // until the duel is the current state.
            const std::string screen = Screen();
            for (const char* n : {"countdown 3", "countdown 2", "countdown 1"})
                if (screen.find(n) != std::string::npos) counted.insert(n);
            return StateAs<StageDuelDanceState>() != nullptr;
        },
        30));
    EXPECT_EQ(counted, (std::set<std::string>{"countdown 1", "countdown 2", "countdown 3"}));
    // Parses the duel line of the text screen: "duel goal Stage1: you 0%, opponent 0%" gives
    // Stage1, 0 and 0. Without such a line the result is an empty name and -1 twice, which no
    // check below accepts.
    auto bars = [&] {
        const std::string screen = Screen();
        const size_t at = screen.find("duel goal ");
        // One byte longer than the 15 characters the format may read, which leaves room for the
        // terminator.
        char goal[16] = {};
        int you = -1, opponent = -1;
        if (at != std::string::npos)
            std::sscanf(screen.c_str() + at, "duel goal %15[^:]: you %d%%, opponent %d%%", goal, &you,
                        &opponent);
        return std::make_tuple(std::string(goal), you, opponent);
    };
    EXPECT_EQ(bars(), std::make_tuple(std::string("Stage1"), 0, 0)) << Screen();
    TapFloor();  // off with the tutor, the opponent's timer runs
    world.Step();
    // Enough taps to lift the player's bar past 10% but too few to win, so the duel is still on
    // the screen when the bars are read again.
    TapDuel(20);
    world.RunFor(0.5f);
    const auto [goal, you, opponent] = bars();
    EXPECT_EQ(goal, "Stage1");
    EXPECT_GT(you, 10);
    EXPECT_LT(you, 100);
    EXPECT_GT(opponent, 0);
    EXPECT_LT(opponent, 100);
    ExpectNoErrors();
}

TEST_F(DanceGameSceneTest, LostDuelShowsTheBannerRevivesOnTheStageWithTheLastIntroSecondsAndALongerTimer) {
    Enter(level);
    auto* duel = ReachDuel(0);
    ASSERT_NE(duel, nullptr);
    TapFloor();  // dismiss the tutor; the opponent starts
    // No taps follow, so the opponent's timer runs out and the duel is lost.
    ASSERT_TRUE(world.RunUntil([&] { return StateName() == "Failed"; }, 30));
    EXPECT_EQ(CountLogs("LevelFailEvent"), 1);
    EXPECT_NE(Screen().find("\"Oops!\""), std::string::npos);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);  // the banner pauses the game
    // Nothing is tapped here either: the revive comes by itself within 4 s, although the game is
    // paused.
    ASSERT_TRUE(world.RunUntil([&] { return StateName() == "Intro 0"; }, 4));
    EXPECT_TRUE(Scene()->GetLiveData().wasUserRevived);
    const auto& intro = Scene()->GetPlaybackDirector()->PhaseRegistry().stages[0].intro;
    // Playback resumes 3 s before the intro's end rather than at its start: an intro ending at 20
    // s would resume at 17 s.
    EXPECT_NEAR(Scene()->GetPlaybackDirector()->PlayableDirector()->time(), intro.endTime - 3, 0.05);
    // The failed duel has been left, so the duel is fetched again. A limit of 10 s is enough
    // because only the end of the intro is replayed.
    duel = ReachDuel(0, 10);
    ASSERT_NE(duel, nullptr);
    EXPECT_FLOAT_EQ(duel->GetEnemyGoalTimer()->TotalDuration(), 50);
    ExpectNoErrors();
}

TEST_F(DanceGameSceneTest, EnemyTimerOfZeroOrLessNeverFiresAndThePlayerCanStillWin) {
    // Zero and a negative value are both tried, as each must mean that the opponent does not
    // advance.
    for (int enemyTimer : {0, -5}) {
        SCOPED_TRACE(enemyTimer);
        // Set before Enter, so that the duel is built with this timer.
        Tuning().enemyTimer = enemyTimer;
        Enter(level);
        auto* duel = ReachDuel(0);
        ASSERT_NE(duel, nullptr);
        const auto keep = duel->shared_from_this();  // read after the state has ended
        TapFloor();                                  // dismiss the tutor; the opponent would start
        // A full minute without taps gives the opponent ample time to finish if its timer were
        // running.
        world.RunFor(60);
        EXPECT_FALSE(duel->IsStateCompleted()) << "the opponent never reaches the goal";
        // Progress must be a plain 0 even with a total of zero, where dividing elapsed time by the
        // total would give no usable number.
        EXPECT_FLOAT_EQ(duel->GetEnemyGoalTimer()->GetProgress(), 0);
        auto* bar = engine::FindObjectOfType<game::DanceProgressWidget>();
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->ProgressEnemy(), 0) << "the opponent bar stands at its start";
        TapDuel(200);
        EXPECT_TRUE(duel->IsStateCompleted());
        EXPECT_TRUE(duel->HasPlayerWon());
    }
    ExpectNoErrors();
}

// References the content must set: a missing one raises naming it and the object that lacks it.
TEST_F(DanceGameSceneTest, AMissingLevelReferenceRaisesAtStartNamingItAndTheLevel) {
    const struct {
        const char* field;
        // A plain function pointer is enough, since the lambdas capture nothing and get the level
        // as an argument.
        void (*unset)(game::DanceLevel00&);
    } rows[] = {
        {"playableDirector", [](game::DanceLevel00& l) { l.playableDirector = nullptr; }},
        {"signalReceiver", [](game::DanceLevel00& l) { l.signalReceiver = nullptr; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.field);
        // Without this, messages left by the previous row would still be in the log.
        world.ClearLogs();
        // Enter is not used because it runs both opening frames. The reference has to be removed
        // between them, after the level exists and before it starts.
        Model().GameData().SetCurrentLevelIndex(level, false);
        game::DanceGameScene::ShowScene(
            game::DanceGameScene::SceneParams::ForLevel(level).SkipTapToPlay(true));
        world.Step();  // the scene loads and instantiates the level; it starts on the next frame
        auto* content = Scene()->GetLevelContent();
        ASSERT_NE(content, nullptr);
        r.unset(*content);
        world.Step();
        // The message must name the type, the object and the field, so that whoever edits the
        // content can find the gap.
        const std::string expected =
            "DanceLevel00 on \"" + content->gameObject()->name() + "\" has no " + r.field + " set.";
        EXPECT_TRUE(world.HasLogContaining(expected)) << Joined(world.Logs(engine::LogType::Exception));
        EXPECT_EQ(Scene()->GetPlaybackDirector(), nullptr);
        world.RunFor(1);  // the scene stands without its director
    }
}

TEST_F(DanceGameSceneTest, AMissingUiReferenceRaisesAtTheDuelsBeginNamingItAndTheObject) {
    const struct {
        const char* expected;
        void (*unset)(game::DanceGameScene&);
    } rows[] = {
        {"DanceGameScene on \"DanceGameScene\" has no danceGameUi set.",
         [](game::DanceGameScene& s) { s.danceGameUi = nullptr; }},
        {"DanceGameUi on \"DanceGameUi\" has no tapArea set.",
         [](game::DanceGameScene& s) { s.GetDanceGameUi()->tapArea = nullptr; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.expected);
        // The previous row left the scene with a reference missing, so each row enters it again.
        Enter(level);
        ASSERT_NE(ReachDuel(0), nullptr);
        // A second duel state, made for stage 1 and not handed to the scene. It is created while
        // the references are intact, so the error can only come from its begin.
        auto duel = game::DanceStateFactory::ResolveStageDuelState(*Scene(), 1);
        r.unset(*Scene());
        game::DanceStateManager manager;
        // Calling OnStateBegin directly, with a local manager, lets the exception reach the test
        // instead of passing through the scene's update.
        EXPECT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>(
            [&] { duel->OnStateBegin(manager); }, r.expected))
            << "no error raised";
    }
}

// Leaving the scene ends no state: a duel left undecided reports no stage result.
TEST_F(DanceGameSceneTest, LeavingTheSceneMidDuelReportsNoStageResult) {
    Enter(level);
    ASSERT_NE(ReachDuel(0), nullptr);
    TapFloor();
    world.RunFor(0.5f);
    // Cleared in mid-duel, so the counts and the error check below cover only what leaving the
    // scene logs.
    world.ClearLogs();
    engine::SceneManager::LoadScene("Lobby");
    world.RunFor(0.5f);
    // Shows that the scene is really gone; otherwise the zero counts would prove nothing.
    ASSERT_EQ(Scene(), nullptr);
    EXPECT_EQ(CountLogs("LevelFailEvent"), 0);
    EXPECT_EQ(CountLogs("LevelCompleteEvent"), 0);
    ExpectNoErrors();
}

// The shipped scene's animators play what the duel triggers: the countdown's exit, the camera
// shake (which moves the camera) and the duel bar's winner reveal.
TEST_F(DanceGameSceneTest, TheCountdownExitTheShakeAndTheWinnerRevealPlayOnTheShippedAnimators) {
    Enter(level);
    // Held by Ref rather than by a plain pointer, and tested before use, because the countdown can
    // go away while the test still waits on it.
    engine::Ref<game::DanceDuelCountdown> countdown;
    ASSERT_TRUE(world.RunUntil(
        [&] { return (countdown = engine::FindObjectOfType<game::DanceDuelCountdown>()); }, 10));
    ASSERT_NE(countdown->animator.Get(), nullptr);
    engine::Ref<animator::Animator> countdownAnimator = countdown->animator.Get();
    // The animator is checked on each pass: if it is destroyed before "Exit" was seen, the wait
    // times out instead of touching a dead object.
    ASSERT_TRUE(
        world.RunUntil([&] { return countdownAnimator && countdownAnimator->IsInState("Exit"); }, 10));

    auto* duel = ReachDuel(0, 5);
    ASSERT_NE(duel, nullptr);
    const auto keep = duel->shared_from_this();  // read after the state has ended
    animator::Animator* shake = Scene()->GetDanceCameraShaker()->animator.Get();
    ASSERT_NE(shake, nullptr);
    world.Step();
    EXPECT_EQ(shake->CurrentStateName(), "ShakeIdle");
    engine::Transform* camera = engine::Camera::main()->transform();
    // Copied by value, so it keeps the old position while the camera moves on.
    const engine::Vector3 before = camera->position();
    world.RunFor(0.4f);
    EXPECT_NE(camera->position().x, before.x) << "the idle shake sways the camera";

    engine::Ref<game::DanceProgressWidget> bar = engine::FindObjectOfType<game::DanceProgressWidget>();
    ASSERT_TRUE(bar && bar->animator);
    TapFloor();
    TapDuel(200);
    ASSERT_TRUE(duel->HasPlayerWon());
    // The winner reveal and the end of the shake show on the animators only after another frame.
    world.Step();
    EXPECT_EQ(bar->animator->CurrentStateName(), "WinnerReveal");
    EXPECT_EQ(shake->CurrentStateName(), "None") << "the shake stops once the duel is decided";
    ExpectNoErrors();
}

TEST_F(DanceGameSceneTest, CompletedLevelGoesThroughTheDialogToTheNextLevel) {
    Enter(level);
    for (int stage = 0; stage < 2; ++stage) {
        // ReachDuel waits through the stage's intro and countdown. For stage 1 it also waits out
        // the change from the won stage 0.
        ASSERT_NE(ReachDuel(stage), nullptr) << stage;
        // The first of these taps also dismisses the tutor if it is up, so no separate TapFloor is
        // needed.
        TapDuel(200);
    }
    ASSERT_TRUE(world.RunUntil([&] { return StateName() == "Completed"; }, 20)) << StateName();
    // Progress is already stored when the completed state begins, before the player has touched
    // the dialog.
    EXPECT_EQ(Model().GameData().GetMaxCompletedLevelIndex(), level);
    // The sequence shows its rewards, then its Next button.
    ui::UiTextRenderer r;
    // Renders the screen anew and returns the number of a Next button that can be pressed now, or
    // 0. A button that is shown but disabled or covered does not count.
    auto next = [&]() -> int {
        r.Render();
        for (const auto& t : r.Tappables())
            if (t.label == "\"Next\"" && t.interactable && t.reachable) return t.number;
        return 0;
    };
    ASSERT_TRUE(world.RunUntil(
        [&] { return Screen().find("\"Level complete!\"") != std::string::npos && next(); }, 15))
        << Screen();
    // Next, as often as the sequence shows it, until the scene leaves.
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Checked before looking for the button, so nothing more is tapped once the scene has
            // changed.
            if (world.rt().ActiveScene().name() != "DanceGame") return true;
            // The number belongs to the rendering next() has just made, so its point must come
            // from the same renderer.
            if (const int n = next()) world.Tap(*r.PointOf(n));
            return false;
        },
        10))
        << Screen();
    EXPECT_EQ(Model().GameData().GetCurrentLevelIndex(), level + 1);
    ExpectNoErrors();
}

TEST_F(DanceGameSceneTest, StoryLevelSentHereGoesToItsOwnSceneWithTheSameSkipFlag) {
    Model().GameData().SetCurrentLevelIndex(0, false);
    // Asks the dance scene for a level of another kind; the request must end in the scene that
    // fits the level.
    game::DanceGameScene::ShowScene(game::DanceGameScene::SceneParams::ForLevel(0).SkipTapToPlay(true));
    world.RunFor(0.1f);
    EXPECT_EQ(world.rt().ActiveScene().name(), "Gameplay");
    EXPECT_TRUE(world.HasLogContaining("isn't compatible with GameplayScene. Resolving proper screen..."));
}

TEST_F(DanceGameSceneTest, ReturnFromAFailRecapReopensTheRosterOnTheTapToPlayScreen) {
    // Hides the fixture's member of the same name, with the same value.
    const int level = DanceLevels()[0];
    // The pass with false is the control: the roster must stay closed on a normal entry, so that
    // its opening is due to the return flag alone.
    for (bool returning : {false, true}) {
        SCOPED_TRACE(returning);
        Model().GameData().SetCurrentLevelIndex(level, false);
        auto params = game::DanceGameScene::SceneParams::ForLevel(level);
        // Changes params in place. Tap-to-play is not skipped in either pass, so the scene waits
        // in PreGame.
        if (returning) params.ReturnFromFailRecap(0, 0);
        game::DanceGameScene::ShowScene(params);
        world.RunFor(0.5f);
        ASSERT_NE(Scene(), nullptr);
        EXPECT_EQ(StateName(), "PreGame");
        // The flag is checked twice, on the text screen and on the roster's own manager, so that
        // what the player sees and what the manager reports must agree.
        EXPECT_EQ(Screen().find("\"Missed fails\"") != std::string::npos, returning) << Screen();
        EXPECT_EQ(Scene()->GetDanceGameUi()->tapToPlayLobbyUi->failRecapRosterManager.IsShown(), returning);
    }
    ExpectNoErrors();
}

}  // namespace
