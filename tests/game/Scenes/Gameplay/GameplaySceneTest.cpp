/*
 * Plays whole runs of the gameplay scene as a player would and checks what they leave behind:
 * saved progress, ad calls, log lines, launch parameters and the timeline position. A test usually
 * goes through Open, TapToPlay or its skip, and then Choose for each stage. Config and level
 * assets are changed before the scene opens, and Boot and Enter are called separately when saved
 * data must be set in between. A restart or a level change replaces the scene, so Scene() is asked
 * again afterwards, while a revive is expected to keep the same scene object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/Common/Levels/StagePhaseSpecialHandler.h"
#include "game/Common/UI/LevelCompleted/LevelCompletedDialog.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Model/FailRecapModel.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "game/Timeline/StagePhaseInfo.h"
#include "game/Timeline/StageStateAsset.h"
#include "platform/engine/Resources.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"
#include "tests/game/Scenes/Gameplay/GameplayWorld.h"

namespace {

using game::GameplayScene;
using gameplaytest::FINAL;
using gameplaytest::FIRST;
using gameplaytest::SECOND;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// RecordingAds::Count compares whole entries, so these strings need the method name, one space and
// the placement id exactly as recorded.
constexpr const char* LEVEL_START_AD = "ShowInterstitial ad_int_level_start";
constexpr const char* STAGE_COMPLETED_AD = "ShowInterstitial ad_int_stage_completed";
constexpr const char* STAGE_CHOICE_AD = "ShowInterstitial ad_int_stage_choice";
constexpr const char* REVIVE_AD = "ShowRewardedAd ad_rwd_stage_revive";

class GameplaySceneTest : public gameplaytest::GameplayWorld {
protected:
    // The playhead in seconds; it needs a loaded level, since the director is dereferenced without
    // a check.
    double TimelineTime() { return Scene()->PlaybackDirector()->PlayableDirector().time(); }
    // Between scenes there may be no scene object, and a new scene has no director until its level
    // loads, so both are tested before anything is read through them.
    bool LevelLoaded() { return Scene() && Scene()->PlaybackDirector(); }
    // Waits for the restart to bring a fresh scene of the same run (the first start trims nothing).
    bool WaitForRestart(const GameplayScene*) {
        return RunUntil([&] { return LevelLoaded() && Scene()->LaunchParams().trimFirstIntro; }, 10);
    }
    void NoExceptions() {
        auto e = world.Logs(engine::LogType::Exception);
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(e.empty()) << e.front();
    }
};

TEST_F(GameplaySceneTest, CorrectRunCompletesTheLevelAndOpensTheNext) {
    Open(GameplayScene::SceneParams::ForLevel(FIRST));
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(ads->Count(LEVEL_START_AD), 0);  // shown on the frame after the scene starts
    ASSERT_TRUE(TapToPlay()) << Screen();
    EXPECT_EQ(ads->Count(LEVEL_START_AD), 1);
    ASSERT_TRUE(Choose("first_wave")) << Screen();
    ASSERT_TRUE(WaitForOptions()) << Screen();
    EXPECT_THAT(Options(), ElementsAre("<first_kiss>", "<first_shrug>", "<first_hug>", PREMIUM_OFFER));
    ASSERT_TRUE(Choose("first_hug")) << Screen();
    // The first success is confirmed by its mark on screen before the test goes on to the next
    // choice.
    ASSERT_TRUE(WaitForScreen("image correct")) << Screen();
    ASSERT_TRUE(Choose("first_dance")) << Screen();
    ASSERT_TRUE(WaitForScreen("\"Level complete!\"")) << Screen();
    // Completing the level unlocks the next one at once, before the player leaves the dialog.
    EXPECT_EQ(Data().GetMaxCompletedLevelIndex(), FIRST);
    EXPECT_EQ(Data().GetMaxUnlockedLevelIndex(), SECOND);
    EXPECT_EQ(Data().GetCurrentLevelIndex(), FIRST);  // moves on only with the dialog's Next
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // Three choices have been won by now, yet only two of these ads are counted when the dialog is
    // up.
    EXPECT_EQ(ads->Count(STAGE_COMPLETED_AD), 2);
    // The after-choice placement stays unused here because this test does not switch it on in the
    // config.
    EXPECT_EQ(ads->Count(STAGE_CHOICE_AD), 0);

    ASSERT_TRUE(WaitAndPress("\"Next\"")) << Screen();
    // The scene pointer and its director are checked first, as this condition also runs while one
    // scene is being replaced by the next.
    ASSERT_TRUE(RunUntil([&] { return LevelLoaded() && Scene()->LiveData()->LevelIndex() == SECOND; }, 5));
    EXPECT_EQ(Data().GetCurrentLevelIndex(), SECOND);
    // Moving on to a new level asks for the tap again, unlike the restart after a failure.
    EXPECT_FALSE(Scene()->LaunchParams().skipTapToPlay);
    // Log lines number levels and stages from 1, while the code counts from 0: level index 0 is
    // "Level 1" and stage index 1 is "Stage 2".
    for (const char* line : {"Level 1 \"story_first\" started", "Stage 1 choice: correct", "Stage 2 passed",
                             "Level 1 completed"})
        EXPECT_TRUE(world.HasLog(line)) << line;
    NoExceptions();
}

TEST_F(GameplaySceneTest, FailOnTheFirstStageRestartsTrimmedWithoutRevive) {
    Open(GameplayScene::SceneParams::ForLevel(FIRST));
    ASSERT_TRUE(TapToPlay());
    ASSERT_TRUE(Choose("first_slip"));
    ASSERT_TRUE(WaitForScreen("\"Oops!\"")) << Screen();
    GameplayScene* failed = Scene();
    // Taken before the restart, so the later comparison does not have to reach through the old
    // scene.
    auto live = failed->LiveData();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // Seeing the fail in play already marks it as watched for level 0, stage 0.
    EXPECT_TRUE(game::ModelController::Instance().FailRecapModel().IsFailWatched(FIRST, 0));
    ASSERT_TRUE(WaitForRestart(failed));
    EXPECT_FALSE(world.HasLogContaining("Keep going?"));
    EXPECT_TRUE(Screen().find("\"Keep going?\"") == std::string::npos);
    EXPECT_EQ(Scene()->LiveData(), live);  // the run goes on with its live data
    EXPECT_TRUE(Scene()->LaunchParams().skipTapToPlay);
    EXPECT_TRUE(Scene()->LaunchParams().trimFirstIntro);
    EXPECT_NEAR(TimelineTime(), 0.5, 1e-3);  // the last 1.5 s of the 2 s intro
    // The same three frames that TapToPlay allows for the level to load, so a tap screen would
    // have had time to appear.
    Step(3);
    EXPECT_EQ(Screen().find("TapToPlayScreen"), std::string::npos);
    EXPECT_EQ(ads->Count(LEVEL_START_AD), 1);  // the first start's only
    // Only 1.5 s of intro are left, so the choice has to show within 2.5 s.
    ASSERT_TRUE(WaitForOptions(2.5f)) << Screen();
    NoExceptions();
}

TEST_F(GameplaySceneTest, FreeReviveReplaysTheLastSecondsOfTheIntro) {
    Open(GameplayScene::SceneParams::ForLevel(FIRST));
    ASSERT_TRUE(TapToPlay());
    ASSERT_TRUE(Choose("first_wave"));
    // The first stage is won and this pick loses the second, which is what makes a revive possible
    // here.
    ASSERT_TRUE(Choose("first_shrug"));
    ASSERT_TRUE(WaitAndPress("\"Save Zumbleroo\"")) << Screen();
    // Kept to show below that the revive carries on in the same scene object and does not restart
    // it.
    GameplayScene* scene = Scene();
    // Mid-fade the timeline jumps to the stage's intro, 1.5 s before its end (it runs 5 to 11 s).
    ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale() > 0; }, 3));
    // 11 s less 1.5 s gives 9.5 s; the tolerance leaves room for frames played since the jump.
    EXPECT_NEAR(TimelineTime(), 9.5, 0.1);
    EXPECT_EQ(Scene(), scene);
    ASSERT_TRUE(Choose("first_hug")) << Screen();
    ASSERT_TRUE(WaitForScreen("image correct"));
    EXPECT_EQ(ads->Count(REVIVE_AD), 0);
    EXPECT_TRUE(world.HasLog("Stage 2 revived"));
    NoExceptions();
}

// One way a rewarded revive can go: whether an ad is ready, how it ends and whether the run then
// goes on.
struct RewardedCase {
    const char* name;
    bool ready;
    int answer;  // -1 none (no offer), 0 not earned, 1 earned
    bool revives;
};

class RewardedReviveTest : public GameplaySceneTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedReviveTest, AdDecidesBetweenReviveAndRestart) {
    const RewardedCase& c = GetParam();
    Boot();
    // The current level has to be set between booting and entering, which is why Open is not used
    // here.
    Data().SetCurrentLevelIndex(FINAL, false);
    Enter(GameplayScene::SceneParams::ForLevel(FINAL));
    ads->rewardedReady = c.ready;
    ASSERT_TRUE(TapToPlay());
    ASSERT_TRUE(Choose("final_jump"));
    // The first pick wins its stage and this one fails the next, so the run ends on a stage that
    // can offer a revive.
    ASSERT_TRUE(Choose("final_run"));
    GameplayScene* scene = Scene();
    // Without a ready ad there is no button to press, and the case goes straight to waiting for
    // the restart.
    if (c.answer >= 0) {
        ASSERT_TRUE(WaitAndPress("\"Save Zumbleroo (watch a video)\"")) << Screen();
        Step(2);
        ASSERT_EQ(ads->Count(REVIVE_AD), 1);
        ads->Close(c.answer == 1);
    }
    if (c.revives) {
        ASSERT_TRUE(WaitForOptions(6)) << Screen();
        // The same scene object and the failed stage's options show that the run was resumed, not
        // restarted.
        EXPECT_EQ(Scene(), scene);
        EXPECT_THAT(Options(), ::testing::Contains("<final_ring>"));
    } else {
        ASSERT_TRUE(WaitForRestart(scene));
        EXPECT_TRUE(Scene()->LaunchParams().trimFirstIntro);
    }
    NoExceptions();
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedReviveTest,
                         ::testing::Values(RewardedCase{"Earned", true, 1, true},
                                           RewardedCase{"NotEarned", true, 0, false},
                                           RewardedCase{"NotReady", false, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplaySceneTest, AfterChoiceInterstitialWaitsAndReplacesTheStageCompletedOne) {
    // Set before the scene opens, so the whole run uses the after-choice placement.
    game::GameConfigWrapper::GetConfig().useAfterChoiceInterPlacements = true;
    Open(GameplayScene::SceneParams::ForLevel(FIRST).SkipTapToPlay(true));
    // From here on an interstitial's callback is stored instead of being answered at once, which
    // lets the test choose when the ad ends.
    ads->holdInterstitials = true;
    ASSERT_TRUE(Choose("first_wave"));
    ASSERT_TRUE(RunUntil([&] { return ads->Count(STAGE_CHOICE_AD) == 1; }, 1));
    // The playhead position while the ad is open, used as the reference for the checks below.
    const double held = TimelineTime();
    world.RunFor(1);
    EXPECT_DOUBLE_EQ(TimelineTime(), held);  // nothing moves until the ad answers
    ads->Close(true);
    // 0.2 s is still inside the 0.25 s delay; the further 0.1 s makes 0.3 s, and the timeline must
    // have moved by then.
    world.RunFor(0.2f);
    EXPECT_DOUBLE_EQ(TimelineTime(), held);  // then 0.25 s of game time
    world.RunFor(0.1f);
    EXPECT_GT(TimelineTime(), held);
    ASSERT_TRUE(WaitForOptions()) << Screen();
    EXPECT_EQ(ads->Count(STAGE_COMPLETED_AD), 0);
    EXPECT_EQ(ads->Count(LEVEL_START_AD), 0);  // skipped with tap-to-play
    NoExceptions();
}

TEST_F(GameplaySceneTest, ADisabledFirstStageStartsOnTheNextOne) {
    // Global stages are numbered from 1, so this disables stage index 0 of the first level and the
    // run begins at index 1.
    game::GameConfigWrapper::GetConfig().disabledGlobalStages = {1};
    Open(GameplayScene::SceneParams::ForLevel(FIRST).SkipTapToPlay(true));
    ASSERT_TRUE(WaitForOptions()) << Screen();
    EXPECT_EQ(Scene()->LiveData()->CurrentStageIndex(), 1);
    EXPECT_THAT(Options(), ::testing::Contains("<first_hug>"));
    EXPECT_EQ(game::GameAds::Instance().GetMaxReachedGlobalStageNumber(), 1);  // reported at load for stage 0
    NoExceptions();
}

TEST_F(GameplaySceneTest, TheFinalLevelGoesToTheEndScreen) {
    Boot();
    Data().SetCurrentLevelIndex(FINAL, false);
    Enter(GameplayScene::SceneParams::ForLevel(FINAL).SkipTapToPlay(true));
    ASSERT_TRUE(Choose("final_jump"));
    ASSERT_TRUE(Choose("final_ring"));
    ASSERT_TRUE(WaitAndPress("\"Next\"")) << Screen() << world.Logs().back();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "TheEnd"; }, 3)) << Screen() << world.Logs().back();
    // There is no level after this one, so the current index stays where it is even after Next.
    EXPECT_EQ(Data().GetCurrentLevelIndex(), FINAL);
    EXPECT_EQ(Data().GetMaxCompletedLevelIndex(), FINAL);
    NoExceptions();
}

TEST_F(GameplaySceneTest, RandomFailRecapCarriesTheLevelAndComesBackToTheNextLevel) {
    Open(GameplayScene::SceneParams::ForLevel(FIRST).SkipTapToPlay(true));
    // All three picks are correct, so no fail has been seen and the recap has unwatched ones to
    // draw from.
    ASSERT_TRUE(Choose("first_wave"));
    ASSERT_TRUE(Choose("first_hug"));
    ASSERT_TRUE(Choose("first_dance"));
    ASSERT_TRUE(WaitForScreen("\"Level complete!\""));
    auto* dialog = engine::FindObjectOfType<game::LevelCompletedDialog>();
    ASSERT_NE(dialog, nullptr);
    // Raises the dialog's event directly; true asks for an ad first and should come back as
    // showAdBeforePlayback.
    dialog->OnShowRandomFailRecap.Invoke(true);
    auto recap = game::FailRecapScene::RetrieveSceneLaunchParams();
    ASSERT_TRUE(recap.has_value());
    EXPECT_EQ(recap->levelIndex, FIRST);
    EXPECT_TRUE(std::set<int>({0, 1}).count(recap->stageIndex)) << recap->stageIndex;  // the unwatched fails
    EXPECT_TRUE(recap->showAdBeforePlayback);
    ASSERT_TRUE(recap->completionAction);

    auto* transitions = Scene()->sceneTransitions.Get();
    // Drops the pending scene change so that this scene stays, and the test can call the
    // completion action itself in place of the recap scene.
    transitions->CancelPendingSceneChange();
    recap->completionAction(*transitions, false);
    // The saved level index moves on within the call, before the next level's scene has loaded.
    EXPECT_EQ(Data().GetCurrentLevelIndex(), SECOND);
    ASSERT_TRUE(RunUntil([&] { return LevelLoaded() && Scene()->LiveData()->LevelIndex() == SECOND; }, 5));
    NoExceptions();
}

TEST_F(GameplaySceneTest, PremiumChoiceGoesThroughARewardedAd) {
    constexpr const char* PREMIUM_AD = "ShowRewardedAd ad_rwd_premium_fake_option_choice";
    Open(GameplayScene::SceneParams::ForLevel(FIRST).SkipTapToPlay(true));
    ASSERT_TRUE(Choose("first_wave"));
    // Waits for all four buttons, because WaitForOptions is satisfied as soon as one picture can
    // be pressed.
    ASSERT_TRUE(RunUntil([&] { return Options().size() == 4; }, 20)) << Screen();
    // No ad ready: the notice, and the choice stays open.
    ASSERT_TRUE(WaitAndPress(PREMIUM_OFFER));
    ASSERT_TRUE(WaitAndPress("\"OK\"")) << Screen();
    EXPECT_EQ(ads->Count(PREMIUM_AD), 0);
    // Not earned: every button stays available.
    ads->rewardedReady = true;
    ASSERT_TRUE(WaitAndPress(PREMIUM_OFFER));
    Step(2);
    ASSERT_EQ(ads->Count(PREMIUM_AD), 1);
    ads->Close(false);
    Step(2);
    // Four buttons again means that the premium offer and the three pictures all survived the
    // refused reward.
    EXPECT_EQ(Options().size(), 4u);
    // Earned: 0.2 s later the choice goes on as the premium success.
    ASSERT_TRUE(WaitAndPress(PREMIUM_OFFER));
    Step(2);
    ads->Close(true);
    // 0.15 s is short of the 0.2 s delay, so the choice must not have been logged yet.
    world.RunFor(0.15f);
    EXPECT_FALSE(world.HasLog("Stage 2 choice: correct"));
    ASSERT_TRUE(RunUntil([&] { return world.HasLog("Stage 2 choice: correct"); }, 1));
    EXPECT_TRUE(Scene()->LiveData()->WasFakePremiumChoiceSelected());
    // A premium button shows no mark; the stage still succeeds.
    ASSERT_TRUE(RunUntil([&] { return world.HasLog("Stage 2 passed"); }, 5));
    NoExceptions();
}

TEST_F(GameplaySceneTest, ReviveAndChoiceWhileLeavingDoNothing) {
    Open(GameplayScene::SceneParams::ForLevel(FIRST).SkipTapToPlay(true));
    ASSERT_TRUE(WaitForOptions());
    GameplayScene* scene = Scene();
    // A scheduled change puts the scene in its leaving state, in which both calls below have to be
    // ignored.
    scene->sceneTransitions->ScheduleSceneChange("Lobby");
    const double before = TimelineTime();
    // Raises the option event directly with a winning phase of the first stage, so the choice
    // would count as correct if the scene still took it.
    scene->optionButtons.OnOptionSelected.Invoke(
        scene->PlaybackDirector()->LevelStageRegistry().Stages()[0].winPhases[0].get());
    scene->ReviveOnCurrentStage();
    Step(2);
    // An unchanged playhead shows that neither the choice nor the revive made the timeline jump.
    EXPECT_DOUBLE_EQ(TimelineTime(), before);
    EXPECT_FALSE(world.HasLogContaining("choice: correct"));
    EXPECT_FALSE(world.HasLogContaining("revived"));
}

// Keeps what the scene hands it when its option is picked.
class RecordingHandler : public game::StagePhaseSpecialHandler {
public:
    // Stores the address of the phase, not a copy, so the test can check that it is the stage's
    // own object. The pointer is good only as long as that phase exists.
    void OnPhaseStarted(int levelIndex, int stageIndex, const game::StagePhaseInfo& stagePhase) override {
        calls.push_back({levelIndex, stageIndex, &stagePhase});
    }
    struct Call {
        int levelIndex, stageIndex;
        const game::StagePhaseInfo* phase;
    };
    std::vector<Call> calls;
};

TEST_F(GameplaySceneTest, TheSpecialHandlerOfAPickedOptionGetsItsPhase) {
    // Ownership goes to the asset store; the test keeps a reference to the stored object to read
    // its calls later.
    auto& handler = *static_cast<RecordingHandler*>(
        world.rt().Assets().Add("Test/RecordingHandler", std::make_unique<RecordingHandler>()));
    auto* level = engine::Resources::Load<timeline::TimelineAsset>("Levels/Timelines/story_first");
    ASSERT_NE(level, nullptr);
    // Edits the loaded level in place before the scene opens, so the run picks up the handler.
    // Clips of other kinds and states without a sprite are passed over, and only those with the
    // "first_hug" picture are changed.
    for (timeline::TrackAsset* track : level->GetOutputTracks())
        for (const auto& clip : track->GetClips())
            if (auto* state = clip->GetAsset<game::StageStateAsset>();
                state && state->templateData.optionSprite &&
                state->templateData.optionSprite->name() == "first_hug")
                state->templateData.specialHandler = &handler;

    Open(GameplayScene::SceneParams::ForLevel(FIRST).SkipTapToPlay(true));
    ASSERT_TRUE(Choose("first_wave")) << Screen();
    EXPECT_TRUE(handler.calls.empty()) << "only the phase that carries it";
    ASSERT_TRUE(Choose("first_hug")) << Screen();
    // Exactly one call: winning the first stage did not trigger the handler, and this pick
    // triggers it once.
    ASSERT_EQ(handler.calls.size(), 1u);
    const auto& call = handler.calls[0];
    EXPECT_EQ(call.levelIndex, FIRST);
    EXPECT_EQ(call.stageIndex, 1);
    const auto& picked = Scene()->PlaybackDirector()->LevelStageRegistry().Stages()[1];
    bool isAWinOfTheStage = false;
    // A stage can have several winning phases, so the recorded address is compared with each and
    // one match is enough.
    for (const auto& win : picked.winPhases) isAWinOfTheStage |= win.get() == call.phase;
    EXPECT_TRUE(isAWinOfTheStage);
    EXPECT_EQ(call.phase->specialHandler.Get(), &handler);
    EXPECT_EQ(call.phase->phaseType, game::StagePhaseType::StageSuccess);
}

TEST_F(GameplaySceneTest, ALevelOfTheOtherKindIsRedirected) {
    Open(GameplayScene::SceneParams::ForLevel(gameplaytest::DANCE).SkipTapToPlay(true));
    // The mismatch is already logged after the single frame that Enter steps; the change to the
    // other scene shows two frames later.
    EXPECT_TRUE(
        world.HasLog("Level \"dance_one\" isn't compatible with GameplayScene. Resolving proper screen..."));
    Step(2);
    EXPECT_EQ(ActiveScene(), "DanceGame");
}

}  // namespace
