/*
 * Checks which fails of the story levels still wait to be watched, and when the recap is offered.
 * Five small levels go through a level repo and game data into the model, while watched stages
 * live in preferences as one JSON list per level. Those lists are read when asked for, but the
 * total of unwatched fails is cached and must be invalidated after a change made elsewhere.
 * Chapter flags are read during construction. So a test sets config and chapter flags before
 * Model(), but may alter watched lists after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "platform/engine/Errors.h"
#include "tests/game/Model/ModelTestBase.h"
#include "tests/support/Throws.h"

namespace {

using Stage = game::FailRecapModel::LevelRecord::Stage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// f0: fails at stages 0 and 2; f1: two fails; f2: one fail, disabled by id; f3: no fails; f4: three.
class FailRecapModelTest : public test::ModelTestBase {
protected:
    FailRecapModelTest() {
        levels = {MakeLevel("f0", {true, false, true}), MakeLevel("f1", {true, true}),
                  MakeLevel("f2", {true}), MakeLevel("f3", {false, false}),
                  MakeLevel("f4", {true, true, true})};
        config.disabledLevels = {"f2"};
    }
    // Each call replaces all three objects, so a reference from an earlier call is dead
    // afterwards. They are built in order of dependence: the game data takes the repo, and the
    // model takes both.
    game::FailRecapModel& Model() {
        repo = std::make_unique<game::LevelRepoModel>(MakeStoryIndex(levels), MakeDanceIndex({}),
                                                      MakeSequence(levels), config);
        gameData = std::make_unique<game::GameData>(*repo, config);
        model = std::make_unique<game::FailRecapModel>(*gameData, *repo, config);
        return *model;
    }

    std::vector<game::LevelAssetRef*> levels;
    game::GameConfig config;
    // The order of these three matters: members are destroyed in reverse, so the model goes before
    // the objects it was built on.
    std::unique_ptr<game::LevelRepoModel> repo;
    std::unique_ptr<game::GameData> gameData;
    std::unique_ptr<game::FailRecapModel> model;
};

TEST_F(FailRecapModelTest, RecordsListEnabledStagesWithFailsAndTheirWatchedFlags) {
    // Stage 1 has no fail outcome: listing it as watched changes nothing.
    Prefs().SetString("FailRecapModel.Level.f0", "[2,1]");
    auto& m = Model();
    auto record = m.PrepareFailData(0);
    EXPECT_EQ(record.levelIndex, 0);
    EXPECT_EQ(record.levelId, "f0");
    EXPECT_THAT(record.stages, ElementsAre(Stage{0, false}, Stage{2, true}));
    EXPECT_EQ(record.CountUnwatchedFails(), 1);
    EXPECT_TRUE(record.CheckHasFailsUnwatched());
    EXPECT_FALSE(record.CheckAllFailsWatched());

    EXPECT_THAT(m.PrepareFailData(2).stages, IsEmpty());  // disabled level
    auto noFails = m.PrepareFailData(3);
    EXPECT_THAT(noFails.stages, IsEmpty());
    // With no fails at all, "all watched" is true and "has unwatched" is false.
    EXPECT_TRUE(noFails.CheckAllFailsWatched());
    EXPECT_FALSE(noFails.CheckHasFailsUnwatched());

    // The end index is exclusive: 1 to 4 gives levels 1, 2 and 3, and the disabled f2 still has a
    // record.
    auto range = m.PrepareFailData(1, 4);
    ASSERT_EQ(range.size(), 3u);
    EXPECT_EQ(range[0].levelId, "f1");
    EXPECT_THAT(m.PrepareFailData(3, 3), IsEmpty());
    EXPECT_TRUE(test::ThrowsWithMessage<engine::IndexOutOfRangeException>([&] { m.PrepareFailData(9); },
                                                                          "Invalid level index: 9"))
        << "expected a throw";
}

TEST_F(FailRecapModelTest, StagesDisabledByTheConfigurationAreLeftOut) {
    Prefs().SetString("FailRecapModel.Level.f0", "[0,2]");
    // Global stages count from 1. Counted from 0, this would hit stage 1 of f0, which has no fail,
    // and stage 0 would remain in the record.
    config.disabledGlobalStages = {1};  // stage 0 of f0
    EXPECT_THAT(Model().PrepareFailData(0).stages, ElementsAre(Stage{2, true}));
}

TEST_F(FailRecapModelTest, WatchedListsAreStoredSortedWithoutSpaces) {
    auto& m = Model();
    m.SetFailWatched(0, 2);
    EXPECT_EQ(StoredText("FailRecapModel.Level.f0"), "[2]");
    m.SetFailWatched(0, 0);
    EXPECT_EQ(StoredText("FailRecapModel.Level.f0"), "[0,2]");
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_TRUE(m.IsFailWatched(0, 0));
    EXPECT_FALSE(m.IsFailWatched(1, 0));

    // Already listed: nothing is written, so the stored text keeps its own spelling.
    Prefs().SetString("FailRecapModel.Level.f1", " [ 1 ] ");
    m.SetFailWatched(1, 1);
    EXPECT_EQ(StoredText("FailRecapModel.Level.f1"), " [ 1 ] ");

    m.ClearWatchedFails(0);
    EXPECT_FALSE(Prefs().HasKey("FailRecapModel.Level.f0"));
    EXPECT_FALSE(m.IsFailWatched(0, 0));
}

TEST_F(FailRecapModelTest, UnreadableWatchedListIsLoggedReadsAsNothingWatchedAndIsReplacedByTheNextWrite) {
    // Besides broken JSON, these cover valid JSON of the wrong shape: an object, a fraction, a
    // string, a null, a bare true, and 4294967296, which does not fit a 32-bit int.
    for (const char* text : {"[0,", "{\"0\":1}", "[1.5]", "[\"0\"]", "[null]", "[4294967296]", "true"}) {
        SCOPED_TRACE(text);
        world.ClearLogs();
        Prefs().SetString("FailRecapModel.Level.f0", text);
        auto& m = Model();
        gameData->TryUpdateMaxCompletedLevelIndex(1);
        EXPECT_THAT(m.PrepareFailData(0).stages, ElementsAre(Stage{0, false}, Stage{2, false}));
        // Levels 0 and 1 are completed: 2 fails of f0, whose list reads as empty, plus 2 of f1.
        EXPECT_EQ(m.GetUnwatchedFailAmount(), 4);
        EXPECT_THAT(Errors(),
                    ::testing::Each(std::string("Failed to read fail recap data for level ID: f0")));
        // Each also passes on an empty list, so this line is what proves that something was
        // logged.
        EXPECT_FALSE(Errors().empty());
        m.SetFailWatched(0, 2);
        EXPECT_EQ(StoredText("FailRecapModel.Level.f0"), "[2]");
    }
}

TEST_F(FailRecapModelTest, UnwatchedCountCoversTheCompletedLevelsAndIsCached) {
    auto& m = Model();
    EXPECT_EQ(m.GetUnwatchedFailAmount(), 0);  // nothing completed

    gameData->TryUpdateMaxCompletedLevelIndex(4);
    EXPECT_EQ(m.GetUnwatchedFailAmount(), 0);  // still the cached count
    m.InvalidateUnwatchedFailCount();
    // All five levels are completed; f2 is disabled and f3 has no fails, so both add 0.
    EXPECT_EQ(m.GetUnwatchedFailAmount(), 2 + 2 + 0 + 0 + 3);

    m.SetFailWatched(4, 1);
    // The model's own write keeps the count right without an invalidation: 7 less 1.
    EXPECT_EQ(m.GetUnwatchedFailAmount(), 6);
    // A stored change the model did not make is seen only after an invalidation.
    Prefs().SetString("FailRecapModel.Level.f1", "[0,1]");
    EXPECT_EQ(m.GetUnwatchedFailAmount(), 6);
    m.InvalidateUnwatchedFailCount();
    // f1 now adds 0 and f4 has 2 left, so 2 + 0 + 2 = 4.
    EXPECT_EQ(m.GetUnwatchedFailAmount(), 4);
    EXPECT_EQ(m.EvalUnwatchedFailCount(), 4);
}

TEST_F(FailRecapModelTest, RandomFailIsDrawnPerLevelFirst) {
    Prefs().SetString("FailRecapModel.Level.f0", "[0]");
    Prefs().SetString("FailRecapModel.Level.f1", "[0,1]");
    auto& m = Model();
    gameData->TryUpdateMaxCompletedLevelIndex(4);
    // Unwatched: f0 stage 2 (one), f4 stages 0-2 (three). Levels are drawn first, so f0 comes up
    // about half the time, not a quarter.
    std::map<std::pair<std::string, int>, int> seen;
    // Drawing f0 half the time gives about 1000 of 2000 with a standard deviation near 22, so the
    // bounds of 850 and 1150 leave ample room for chance. An even draw over the four stages would
    // give about 500. Each f4 stage expects about 333.
    for (int i = 0; i < 2000; ++i) {
        auto [record, stage] = m.GetRandomUnwatchedFail();
        ++seen[{record.levelId, stage}];
    }
    // Checked before the lookups below, because operator[] on a map adds a missing pair.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_GT((seen[{"f0", 2}]), 850);
    EXPECT_LT((seen[{"f0", 2}]), 1150);
    for (int s = 0; s < 3; ++s) EXPECT_GT((seen[{"f4", s}]), 200) << s;

    Prefs().SetString("FailRecapModel.Level.f0", "[0,2]");
    Prefs().SetString("FailRecapModel.Level.f4", "[0,1,2]");
    // With nothing left to draw, the call throws. It sees the changed lists at once, with no
    // invalidation.
    EXPECT_THROW(m.GetRandomUnwatchedFail(), engine::ArgumentOutOfRangeException);
}

TEST_F(FailRecapModelTest, TeaseAndHudFollowTheConfiguredLevel) {
    // The setting counts levels from 1, so 3 means level index 2.
    config.failRecapShowFromLevel = 3;
    auto& m = Model();
    EXPECT_FALSE(m.ShouldTeaseFailRecapAtLevel(1));
    EXPECT_TRUE(m.ShouldTeaseFailRecapAtLevel(2));
    gameData->SetMaxUnlockedLevelIndex(2, false);
    EXPECT_FALSE(m.CanShowFailRecapHud());  // not teased yet
    m.SetFailRecapWasTeased();
    EXPECT_EQ(Prefs().GetInt("FailRecapModel.WasTeased"), 1);
    EXPECT_FALSE(m.ShouldTeaseFailRecapAtLevel(2));
    EXPECT_TRUE(m.CanShowFailRecapHud());
    // Having been teased is not enough: moving the unlocked level back to index 1 hides the HUD
    // again.
    gameData->SetMaxUnlockedLevelIndex(1, false);
    EXPECT_FALSE(m.CanShowFailRecapHud());
}

TEST_F(FailRecapModelTest, WithoutAConfiguredLevelTheHudShowsAfterTheFinalLevelOnly) {
    config.failRecapShowFromLevel = 0;
    auto& m = Model();
    EXPECT_FALSE(m.ShouldTeaseFailRecapAtLevel(50));
    Prefs().SetInt("FailRecapModel.WasTeased", 5);  // any value above 0 reads as teased
    // Index 4 is the last of the five levels, so completing index 3 does not yet count as
    // finishing.
    gameData->TryUpdateMaxCompletedLevelIndex(3);
    EXPECT_FALSE(m.CanShowFailRecapHud());
    gameData->TryUpdateMaxCompletedLevelIndex(4);
    EXPECT_TRUE(m.CanShowFailRecapHud());
}

TEST_F(FailRecapModelTest, ChapterFlagsAreStoredAsBoolLists) {
    auto& m = Model();
    // Claiming a badge also marks the chapter completed. Both lists grow to index 3, with false
    // filling the gap.
    m.SetFailCompletionBadgeClaimed(3);
    EXPECT_EQ(StoredText("FailRecapModel.FallCompletedChapters"), "[false,false,false,true]");
    EXPECT_EQ(StoredText("FailRecapModel.FailCompletionBadgeClaimedChapters"), "[false,false,false,true]");
    EXPECT_TRUE(m.IsChapterFailCompleted(3));
    EXPECT_TRUE(m.IsFailCompletionBadgeClaimed(3));
    EXPECT_FALSE(m.IsChapterFailCompleted(1));
    // An index past the end reads as false, while a negative one throws.
    EXPECT_FALSE(m.IsFailCompletionBadgeClaimed(10));
    EXPECT_THROW(m.IsChapterFailCompleted(-1), engine::ArgumentOutOfRangeException);

    m.SetChapterFailCompleted(0);
    EXPECT_EQ(StoredText("FailRecapModel.FallCompletedChapters"), "[true,false,false,true]");
    EXPECT_EQ(StoredText("FailRecapModel.FailCompletionBadgeClaimedChapters"), "[false,false,false,true]");
}

TEST_F(FailRecapModelTest, UnreadableChapterFlagsReadAsUnsetInsteadOfStoppingTheModel) {
    Prefs().SetString("FailRecapModel.FallCompletedChapters", "[true,");
    auto& m = Model();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], ::testing::StartsWith("Failed to read fail recap chapter flags "
                                                   "\"FailRecapModel.FallCompletedChapters\""));
    // The true ahead of the break is not salvaged; the list counts as empty, so setting chapter 1
    // writes [false,true].
    EXPECT_FALSE(m.IsChapterFailCompleted(0));
    m.SetChapterFailCompleted(1);
    EXPECT_EQ(StoredText("FailRecapModel.FallCompletedChapters"), "[false,true]");
}

}  // namespace
