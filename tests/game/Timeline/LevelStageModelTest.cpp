// The stage and phase model: phase names, the registry a level's timeline builds with its
// validation, the level-state mixer's three signals, and the stage cursor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Common/Levels/LevelProgress.h"
#include "game/Scenes/Gameplay/LevelPlaybackDirector.h"
#include "game/Timeline/LevelStageRegistryProducer.h"
#include "game/Timeline/SkeletonSkinAsset.h"
#include "game/Timeline/SkeletonSkinTrack.h"
#include "game/Timeline/StagePhaseDef.h"
#include "platform/engine/Errors.h"
#include "tests/game/Timeline/LevelFixture.h"
#include "tests/support/Throws.h"

namespace {

using namespace level_test;
using game::LevelPlaybackDirector;
using game::StagePhaseDef;
using Success = game::StagePhaseInfo::SuccessOptionType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The two-argument constructor leaves the success type at Primary, and equality takes that type
// into account, so the same stage and phase with FakePremium is a different key. The largest int
// as stage index makes the hash arithmetic overflow; the expected value is what remains within 32
// bits.
TEST(StagePhaseDefTest, HashWrapsIn32BitsAndTextNamesTheEnumerators) {
    const StagePhaseDef win(2, WIN);
    EXPECT_EQ(win.Hash(), 314424u);
    EXPECT_EQ(StagePhaseDef(0x7fffffff, FAIL, Success::DragItemGame).Hash(), 2147325614u);
    EXPECT_EQ(win.ToString(), "stageIndex: 2, phaseType: StageSuccess, successType: Primary");
    EXPECT_EQ(win, StagePhaseDef(2, WIN, Success::Primary));
    EXPECT_NE(win, StagePhaseDef(2, WIN, Success::FakePremium));
}

class LevelStageRegistryTest : public LevelFixture {};

// The registry comes from constructing a director on the built config, so these lookups cover
// graph creation and validation as well. The expected times rest on THREE_STAGES: in stage 1 the
// success clip runs from 6 to 7 and the fail starts at 7, and stage 2's intro starts at 8.
TEST_F(LevelStageRegistryTest, StagesFollowTheIntrosAndASuccessClipOffersEveryButtonItHasPicturesFor) {
    Build(THREE_STAGES);
    LevelPlaybackDirector director(*config);
    const game::LevelStageRegistry& registry = director.LevelStageRegistry();
    ASSERT_EQ(registry.Stages().size(), 3u);
    const game::LevelStageInfo& stage1 = registry.Stages()[1];
    EXPECT_EQ(stage1.stageIndex, 1);
    ASSERT_EQ(stage1.winPhases.size(), 3u);
    std::vector<Success> types;
    // A single success clip expands into one phase per button type, so all three entries share the
    // clip's interval of 6 to 7. The order matters too, because ElementsAre compares position by
    // position.
    for (auto& phase : stage1.winPhases) {
        types.push_back(phase->successOptionType);
        EXPECT_EQ(phase->startTime, 6);
        EXPECT_EQ(phase->endTime, 7);
    }
    EXPECT_THAT(types, ElementsAre(Success::Primary, Success::PrimaryDuplicate, Success::FakePremium));
    EXPECT_EQ(stage1.winPhases[1]->optionSprite->name(), "win1_dup");
    EXPECT_EQ(registry.FindStagePhaseInfo(StagePhaseDef(1, FAIL)).startTime, 7);
    EXPECT_EQ(registry.FindStagePhaseInfoOrThrow(StagePhaseDef(2, INTRO)).Duration(), 2);

    // A stage without a fail, a stage past the end, a success type the stage does not offer.
    EXPECT_TRUE(test::Throws<engine::ArgumentOutOfRangeException>(
        [&] { registry.FindStagePhaseInfo(StagePhaseDef(2, FAIL)); },
        [&](const engine::ArgumentOutOfRangeException& e) {
            // The explanation travels in ParamName, so it is compared there and not through
            // what().
            EXPECT_EQ(e.ParamName(), "There's no StageFail in the stage with index 2");
        }));
    // Three stages make 3 the first index past the end. A missing stage raises a different
    // exception type from a missing phase inside an existing stage.
    EXPECT_TRUE(test::ThrowsWithMessage<engine::IndexOutOfRangeException>(
        [&] { registry.FindStagePhaseInfo(StagePhaseDef(3, INTRO)); }, "There's no stage with index 3"));
    EXPECT_THROW(registry.FindStagePhaseInfo(StagePhaseDef(0, WIN, Success::FakePremium)),
                 engine::ArgumentOutOfRangeException);
    // Stage 0 exists, so a phase type outside the ones it holds must end as a missing phase and
    // not as a bad stage index.
    EXPECT_THROW(registry.FindStagePhaseInfo(StagePhaseDef(0, static_cast<StagePhaseType>(7))),
                 engine::ArgumentOutOfRangeException);

    // The asset gives the same stages as the running graph.
    const game::LevelStageRegistry fromAsset = game::LevelStageRegistryProducer::ProduceFromAsset(*asset);
    ASSERT_EQ(fromAsset.Stages().size(), 3u);
    EXPECT_EQ(fromAsset.Stages()[1].winPhases.size(), 3u);
    EXPECT_EQ(fromAsset.Stages()[2].introPhase->startTime, 8);
}

// The one intro opens a single stage that owns both fails. The fail at 5 is listed before the fail
// at 3, so a result of 5 shows that start time decides which one counts, not the order of
// creation.
TEST_F(LevelStageRegistryTest, PuzzleStagesNeedNoPrimaryWinAndTheLaterOfTwoFailsCounts) {
    // Authored out of order: the track numbers stages by start time.
    Build({{5, 1, FAIL, "late fail"},
           {0, 2, INTRO, "intro0"},
           {2, 1, WIN, "puzzle", true, true},
           {3, 1, FAIL, "early fail"}});
    LevelPlaybackDirector director(*config);
    const game::LevelStageInfo& stage = director.LevelStageRegistry().Stages().at(0);
    // Both flags on the puzzle row are set, yet it yields one DragItemGame phase, which carries a
    // dig level in place of an option sprite.
    ASSERT_EQ(stage.winPhases.size(), 1u);
    EXPECT_EQ(stage.winPhases[0]->successOptionType, Success::DragItemGame);
    EXPECT_EQ(stage.winPhases[0]->optionSprite.Get(), nullptr);
    EXPECT_NE(stage.winPhases[0]->digLevel.Get(), nullptr);
    EXPECT_EQ(stage.failPhase->startTime, 5);
    // TryFindWinPhase answers null for a type the stage lacks, where FindStagePhaseInfo would
    // throw.
    EXPECT_EQ(stage.TryFindWinPhase(Success::Primary), nullptr);
}

// One row of the table of layouts that must be refused. The label appears in the trace of a
// failing case, and the clips and bindTrack go straight to Build.
struct BrokenLayout {
    const char* label;
    std::vector<ClipRow> clips;
    // False leaves the level-state track without its receiver, so that a valid clip layout can
    // fail on the binding alone.
    bool bindTrack;
    const char* message;  // the error's text, or a part of a content error's
};

// The director's constructor has to throw, so a bad layout is found when the level loads and not
// when play reaches the clip.
TEST_F(LevelStageRegistryTest, BrokenLayoutsFailWhileTheLevelLoads) {
    // Each intro opens the next stage index, which is why the premium-only win after the second
    // intro is reported for stage 1. In the overlap case intro0 covers 0 to 2 and win0 starts at
    // 1.5. That case is the fifth build of the test and its message says "Level5", while a first
    // build elsewhere says "Level1", so a row inserted above it shifts the expected name.
    const BrokenLayout cases[] = {
        {"no clips", {}, true, "No phase found!"},
        {"a fail before any intro",
         {{0, 1, FAIL, "fail"}, {1, 1, INTRO, "intro"}},
         true,
         "StageIntro must be the first stage phase on the level track."},
        {"a stage without a primary win",
         {{0, 1, INTRO, "intro0"}, {1, 1, FAIL, "fail0"}},
         true,
         "There's no common win phase for the stage index 0"},
        {"only a premium win in the second stage",
         {{0, 1, INTRO, "intro0"},
          {1, 1, WIN, "win0"},
          {2, 1, INTRO, "intro1"},
          {3, 1, WIN, "win1", false, false, true}},
         true,
         "There's no common win phase for the stage index 1"},
        {"overlapping phases",
         {{0, 2, INTRO, "intro0"}, {1.5, 1, WIN, "win0"}},
         true,
         "Timeline \"Level5\", track \"LevelState\": clip \"win0\" overlaps clip \"intro0\""},
        {"a track bound to nothing",
         {{0, 1, INTRO, "intro0"}, {1, 1, WIN, "win0"}},
         false,
         "track \"LevelState\" (clip \"intro0\") is not bound to the level's LevelStateSignalReceiver"},
    };
    for (const BrokenLayout& c : cases) {
        SCOPED_TRACE(c.label);
        Build(c.clips, c.bindTrack);
        EXPECT_TRUE(
            test::Throws<std::runtime_error>([&] { LevelPlaybackDirector director(*config); },
                                             [&](const std::runtime_error& e) {
                                                 // A content error wraps the text with details of
                                                 // where it arose, so a part of it is enough; the
                                                 // other errors must match in full. Both kinds arrive
                                                 // here as std::runtime_error, and the cast tells
                                                 // them apart.
                                                 if (dynamic_cast<const engine::ContentException*>(&e))
                                                     EXPECT_THAT(e.what(), HasSubstr(c.message));
                                                 else
                                                     EXPECT_STREQ(e.what(), c.message);
                                             }))
            << "built";
    }
}

// Build binds the level-state track by default, but the skin track is added afterwards and gets no
// binding, so it is the one the error must name.
TEST_F(LevelStageRegistryTest, ACharacterTrackBoundToNothingFailsTheLevelNamingTrackAndClip) {
    Build(THREE_STAGES);
    timeline::TimelineClip* hat =
        asset->CreateTrack<game::SkeletonSkinTrack>("Hero Skin")->CreateClip<game::SkeletonSkinAsset>();
    // The message quotes this display name to identify the clip.
    hat->displayName = "hat";
    EXPECT_TRUE(test::ThrowsWithMessage<engine::ContentException>(
        [&] { LevelPlaybackDirector director(*config); },
        "Level \"test_level\", timeline \"Level1\": track \"Hero Skin\" (clip \"hat\") is bound to nothing"));
}

// Muting keeps the level-state mixer out of the graph. With the track active, an empty layout
// would end in "No phase found!" instead, as the table of broken layouts shows. The message
// continues after the colon, so its beginning is matched as a substring.
TEST_F(LevelStageRegistryTest, ATimelineWithoutALevelStateTrackNamesTheMixerItLacks) {
    Build({});
    asset->CreateTrack<game::SkeletonSkinTrack>("Skin");
    track->muted = true;
    EXPECT_TRUE(test::ThrowsWithMessage<std::runtime_error>(
        [&] { LevelPlaybackDirector director(*config); },
        HasSubstr("Cannot find a StageStateMixerBehaviour playable in the playable graph: ")));
}

// The error must surface from loading the resource, before any director exists. The clip is
// identified by track name and number here, not by its display name.
TEST_F(LevelStageRegistryTest, AnUnknownPuzzleTemplateFailsTheTimelineNamingFileAndClip) {
    EXPECT_TRUE(test::Throws<engine::ContentException>(
        [&] { engine::Resources::LoadAny("Levels/UnknownPuzzle"); },
        [&](const engine::ContentException& e) {
            EXPECT_THAT(e.what(), HasSubstr("UnknownPuzzle.json"));
            EXPECT_THAT(e.what(), HasSubstr("Resources/DragItemGame/Levels/NoSuchPuzzle"));
            EXPECT_THAT(e.what(), HasSubstr("(track \"LevelState\", clip 1)"));
        }));
}

// Drives the graph by hand and compares the signals recorded since the last look. TakeLog empties
// the log as it returns it, so each expectation covers just the evaluations after the previous
// one.
class StageStateMixerTest : public LevelFixture {
protected:
    // The recorder goes in before Play, so the first phase's start signal is in the log as well.
    void Start(const std::vector<ClipRow>& rows) {
        Build(rows);
        RecordReceiver();
        player->Play();
    }
    // A step of 0 evaluates at the current time, which is how a jump made with SetTime takes
    // effect.
    void EvaluateBy(double dt) { player->playableGraph().Evaluate(dt); }
};

// Leaving a phase and entering the next take separate evaluations. The step from 0.5 to 7.5 only
// closes stage 0's intro, with the overdue reveal sent before the finish, and everything between
// is skipped. The step to 7.6 then starts the fail that is under the playhead by that time.
TEST_F(StageStateMixerTest, OneEvaluationChangesAtMostOnePhaseHoweverManyClipEdgesItCrosses) {
    Start(THREE_STAGES);
    EvaluateBy(0.5);
    EXPECT_THAT(TakeLog(), ElementsAre("start 0 StageIntro"));
    // From inside the first intro to inside the second stage's fail: five clip edges.
    EvaluateBy(7.0);
    EXPECT_THAT(TakeLog(), ElementsAre("reveal 0 StageIntro", "finish 0 StageIntro"));
    EvaluateBy(0.1);
    EXPECT_THAT(TakeLog(), ElementsAre("start 1 StageFail"));
    // The fail runs from 7 to 8, so the playhead is now at 7.8 and 0.8 into the clip, which is
    // past its reveal threshold; at 7.6 it was not.
    EvaluateBy(0.2);
    EXPECT_THAT(TakeLog(), ElementsAre("reveal 1 StageFail"));
    // A gap-free edge: the fail ends at 8 where the last intro begins.
    EvaluateBy(0.2);
    EXPECT_THAT(TakeLog(), ElementsAre("finish 1 StageFail"));
    // Time stays at 8. The previous evaluation was used up by the finish, so the intro that begins
    // there needs one more to start.
    EvaluateBy(0);
    EXPECT_THAT(TakeLog(), ElementsAre("start 2 StageIntro"));
}

// Tearing a graph down must close the open phase, or the receiver would be left with a start that
// has no finish. At 0.5 the intro was not yet revealed, and the forced finish adds no reveal.
TEST_F(StageStateMixerTest, AStopOrAGraphRebuildFinishesTheCurrentPhaseAndTheNextGraphStartsAfresh) {
    Start(THREE_STAGES);
    EvaluateBy(0.5);
    player->Stop();
    EXPECT_THAT(TakeLog(), ElementsAre("start 0 StageIntro", "finish 0 StageIntro"));
    // Set before Play, so the new graph begins inside the second intro instead of where the first
    // one stopped.
    player->SetTime(4.5);
    player->Play();
    player->playableGraph().Evaluate(0);
    player->RebuildGraph();
    EXPECT_THAT(TakeLog(), ElementsAre("start 1 StageIntro", "finish 1 StageIntro"));
    player->Stop();  // nothing current after the rebuild
    EXPECT_TRUE(TakeLog().empty());
}

// A playhead position and whether the reveal is due there. The intro under test starts at 0, so
// timeline time and local time are the same.
struct RevealCase {
    double localTime;
    bool revealed;
};

TEST_F(StageStateMixerTest, TheOutcomeTypeIsRevealedOnlyStrictlyAboveTheClipsThreshold) {
    // The three times bracket the threshold of this one-second intro: 0.65 itself must not reveal,
    // 0.651 must.
    const RevealCase cases[] = {{0.649, false}, {0.65, false}, {0.651, true}};
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.localTime);
        Start({{0, 1, INTRO, "intro"}, {1, 1, WIN, "win"}});
        // Starts the phase at time 0, so that the evaluation at localTime can add nothing but the
        // reveal.
        EvaluateBy(0);
        player->SetTime(c.localTime);
        EvaluateBy(0);
        std::vector<std::string> expected = {"start 0 StageIntro"};
        if (c.revealed) expected.push_back("reveal 0 StageIntro");
        EXPECT_EQ(TakeLog(), expected);
        // Stopping logs a finish for the open phase; taking the log discards it so that the next
        // case begins empty.
        player->Stop();
        TakeLog();
    }
    // A puzzle success reveals as soon as its local time is above 0.
    Start({{0, 1, INTRO, "intro"}, {1, 1, WIN, "puzzle", false, true}});
    // The clip starts at 1, so its local time is exactly 0 here and the phase starts unrevealed.
    // At 1.001 the local time is 0.001, which is enough for a puzzle.
    player->SetTime(1);
    EvaluateBy(0);
    player->SetTime(1.001);
    EvaluateBy(0);
    EXPECT_THAT(TakeLog(), ElementsAre("start 0 StageSuccess", "reveal 0 StageSuccess"));
}

// The direction of leaving decides the reveal. Going back from 4.5 to 3.5 finishes the intro
// without one, and the second evaluation at 3.5 starts stage 0's success, because a single
// evaluation changes one phase at most.
TEST_F(StageStateMixerTest, AClipLeftBackwardBeforeItsThresholdFinishesUnrevealed) {
    Start(THREE_STAGES);
    player->SetTime(4.5);
    EvaluateBy(0);
    player->SetTime(3.5);  // back out of the second intro at a quarter of it
    EvaluateBy(0);
    EvaluateBy(0);
    EXPECT_THAT(TakeLog(), ElementsAre("start 1 StageIntro", "finish 1 StageIntro", "start 0 StageSuccess"));
    // Left forward, a clip's local time holds at its end: it counts as fully played.
    player->SetTime(8.5);
    EvaluateBy(0);
    EXPECT_THAT(TakeLog(), ElementsAre("reveal 0 StageSuccess", "finish 0 StageSuccess"));
}

// Steps past either end are logged and change nothing, while ForceSetCurrentStage throws on an
// index outside 0 to 2. A successful move puts the pass state back to WaitingForDecision; a
// refused one keeps it, so Passed survives the last increment.
TEST(LevelProgressTest, TheCursorStaysInsideTheLevelAndEveryMoveWaitsForADecisionAgain) {
    test::World world;
    std::vector<game::LevelStageInfo> stages(3);
    // The cursor needs no phases, so the stages carry nothing but their index.
    for (int i = 0; i < 3; ++i) stages[static_cast<size_t>(i)].stageIndex = i;
    const game::LevelStageRegistry registry(std::move(stages));
    game::LevelProgress progress(registry);
    EXPECT_EQ(progress.CurrentStageIndex(), 0);
    progress.DecrementCurrentStage();
    EXPECT_TRUE(world.HasLog("Trying to decrement currentStage while it is the first one"));
    // A state other than the waiting one is set first, otherwise the reset done by the increment
    // could not be seen.
    progress.SetCurrentStagePassState(game::StagePassState::Failed);
    progress.IncrementCurrentStage();
    EXPECT_EQ(progress.GetCurrentStagePassState(), game::StagePassState::WaitingForDecision);
    progress.IncrementCurrentStage();
    EXPECT_EQ(progress.CurrentStageInfo().stageIndex, 2);
    progress.SetCurrentStagePassState(game::StagePassState::Passed);
    progress.IncrementCurrentStage();
    EXPECT_EQ(progress.CurrentStageIndex(), 2);
    EXPECT_EQ(progress.GetCurrentStagePassState(), game::StagePassState::Passed);
    EXPECT_TRUE(world.HasLog("Trying to increment currentStage while it is the last one"));
    EXPECT_THROW(progress.ForceSetCurrentStage(3), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(progress.ForceSetCurrentStage(-1), engine::ArgumentOutOfRangeException);
    // Moves off stage 0, so that the Reset below has something to undo.
    progress.ForceSetCurrentStage(1);
    EXPECT_EQ(progress.CurrentStageIndex(), 1);
    progress.Reset();
    EXPECT_EQ(progress.CurrentStageIndex(), 0);
}

}  // namespace
