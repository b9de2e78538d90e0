// The puzzle host inside a story stage, driven by a stand-in for the story scene that hands it a
// puzzle stage and plays the success phase when the host calls back.
#include <gmock/gmock.h>

#include "game/Common/DragItemGame/DragItemGameHintManager.h"
#include "game/Common/DragItemGame/DragItemGameTutorEffects.h"
#include "game/Scenes/Gameplay/DragItemGameHost.h"
#include "platform/engine/Time.h"
#include "tests/game/Common/DragItemGame/PuzzleWorld.h"

namespace {

using ::testing::HasSubstr;

// What the story scene does at a puzzle stage: start the puzzle with the level's id and the
// stage's global number; the callback moves on to the stage's success phase.
class StoryStub {
public:
    explicit StoryStub(game::DragItemGameHost& host) : host_(host) {}
    void OnStageIntroPhaseFinished(game::DragItemBaseLevel* puzzle, int stageIndex) {
        host_.StartDragGame(puzzle, "Level04", 30 + stageIndex + 1,
                            [this, stageIndex] { successPhases.push_back(stageIndex); });
    }
    std::vector<int> successPhases;

private:
    game::DragItemGameHost& host_;
};

class DragItemGameHostTest : public puzzletest::PuzzleWorld {
protected:
    DragItemGameHostTest() {
        NotFirstPuzzle();
        // Interstitials are allowed from this far into the game on.
        game::GameAds::Instance().TrackStageStarted(40);
        auto* go = engine::GameObject::Create("DragItemGameHost", canvas);
        host = go->AddComponent<game::DragItemGameHost>();
        host->gameControllerPrefab = Template<game::DragItemGameController>(SCREEN);
        story = std::make_unique<StoryStub>(*host);
        world.Step();
    }
    game::DragItemBaseLevel* Sample() { return Template<game::DragItemBaseLevel>(SAMPLE); }
    void Solve() {
        world.Step();  // the level script builds its tree before its first frame
        controller = host->GameControllerInstance();
        ASSERT_NE(controller, nullptr);
        for (int i = 0; i < 3; ++i) {
            auto next = controller->EvalNextHintPlacement();
            ASSERT_TRUE(next);
            controller->SimulateItemPlacement(next->first, next->second);
            world.RunFor(0.5f);
        }
        ASSERT_TRUE(controller->IsLevelCompleted());
    }
    float TimeScale() {
        world.Step();
        return engine::Time::timeScale();
    }

    game::DragItemGameHost* host = nullptr;
    std::unique_ptr<StoryStub> story;
};

TEST_F(DragItemGameHostTest, ThePuzzlePausesTheStoryUntilTheInterstitialAfterContinueCloses) {
    story->OnStageIntroPhaseFinished(Sample(), 2);
    EXPECT_EQ(TimeScale(), 0);
    Solve();
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(ads->calls.empty());
    ASSERT_TRUE(PressButton("Continue"));
    ASSERT_THAT(ads->calls, ::testing::ElementsAre("ShowInterstitial ad_int_dig_stage_finish"));
    EXPECT_FALSE(host->IsRunning());
    EXPECT_TRUE(story->successPhases.empty());
    EXPECT_EQ(TimeScale(), 0) << "still paused while the ad is up";
    engine::Ref<engine::GameObject> screen = controller->gameObject();
    ads->Close(true);
    EXPECT_EQ(story->successPhases, std::vector<int>{2});
    EXPECT_EQ(TimeScale(), 1);
    world.RunFor(0.3f);
    EXPECT_FALSE(screen) << "the screen hid and went";
}

TEST_F(DragItemGameHostTest, TheEventNamesTheStoryLevelAndStageFirst) {
    story->OnStageIntroPhaseFinished(Sample(), 0);
    Solve();
    EXPECT_EQ(
        Events("eventParams: (embed_level_name: Level04, global_stage_num: 31, id: SamplePuzzle, duration: "),
        1);
}

TEST_F(DragItemGameHostTest, StoppingWithNothingRunningShowsNoAd) {
    host->StopDragGame();
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(DragItemGameHostTest, WithoutAnInterstitialThePuzzleEndsTheSameWayAtOnce) {
    game::GameAds::Instance().ResetOverrideService();
    story->OnStageIntroPhaseFinished(Sample(), 1);
    Solve();
    ASSERT_TRUE(PressButton("Continue"));
    EXPECT_EQ(story->successPhases, std::vector<int>{1});
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(DragItemGameHostTest, ARestartEndsTheOldPuzzleWhoseLateAnswersLeaveTheNewOneAlone) {
    story->OnStageIntroPhaseFinished(Sample(), 0);
    auto* first = host->GameControllerInstance();
    // The old puzzle's player asked for a paid hint; the ad is still up.
    ads->rewardedReady = true;
    first->HintManager().OnUserRequestHint();
    ASSERT_EQ(ads->calls.back(), "ShowRewardedAd ad_rwd_drag_item_game_hint");

    story->OnStageIntroPhaseFinished(Sample(), 1);
    auto* second = host->GameControllerInstance();
    ASSERT_NE(second, first);
    EXPECT_EQ(ads->calls.back(), "ShowInterstitial ad_int_dig_stage_finish");
    ads->Close(true);  // the hint's ad: the old puzzle is hiding
    ads->Close(true);  // the old puzzle's interstitial
    EXPECT_EQ(story->successPhases, std::vector<int>{0}) << "the old puzzle's finish callback ran";
    EXPECT_EQ(TimeScale(), 0) << "the new puzzle keeps the story paused";
    EXPECT_EQ(second->UI()->TutorEffects()->CurrentTutor(), nullptr) << "no hint for the new puzzle";
    world.RunFor(0.5f);
    EXPECT_EQ(host->GameControllerInstance(), second);
    EXPECT_FALSE(second->IsLevelCompleted());
}

TEST_F(DragItemGameHostTest, NoPuzzleOutlivesItsStage) {
    story->OnStageIntroPhaseFinished(Sample(), 0);
    engine::Ref<engine::GameObject> screen = host->GameControllerInstance()->gameObject();
    engine::Destroy(host->gameObject());
    world.Step();
    EXPECT_FALSE(screen);
}

}  // namespace
