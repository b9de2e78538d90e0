/*
 * Checks how the runtime level list is made from the built-in sequence and the remote
 * configuration, and how it is navigated. Construction does the work: it picks the order, numbers
 * the stages across all levels, applies the disabled levels and stages, and falls back when an id
 * is unknown or nothing stays playable. It also writes the logs and errors that many tests
 * compare, so tests that build several models clear the logs in between. Navigation then works on
 * the finished list and passes over disabled levels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Model/LevelRepoModel.h"
#include "tests/game/Model/ModelTestBase.h"
#include "tests/support/Throws.h"

namespace {

using game::GameConfig;
using game::LevelRepoModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelRepoModelTest : public test::ModelTestBase {
protected:
    // The length of each bool list is the stage count: a has 3, b has 4, c has 2 and d has 2. In
    // the default order the levels thus start at stages 0, 3, 7 and 9, with 11 stages in total,
    // and the numbers in the tests below rest on this.
    LevelRepoModelTest() {
        a = MakeLevel("a", {true, true, true});
        b = MakeLevel("b", {true, false, true, true}, &Gj());
        c = MakeLevel("c", {false, true}, &Gj());
        d = MakeLevel("d", {true, true}, nullptr, game::LevelAssetRef::GameplayType::DanceBattle);
        // Known to the story index but absent from the default sequence, so it can get into the
        // list only through a remote order.
        outside = MakeLevel("outside", {true});
        // Has no stages, so it is unplayable whatever the configuration says.
        hollow = MakeLevel("hollow", {});
        story = &MakeStoryIndex({a, b, c, outside, hollow});
        dance = &MakeDanceIndex({d});
        sequence = &MakeSequence({a, b, c, d});
    }

    // Each call makes a new model from the same content. The fallback errors and sequence logs
    // appear during this call.
    LevelRepoModel Build(const GameConfig& config) {
        return LevelRepoModel(*story, *dance, *sequence, config);
    }

    static std::vector<std::string> Ids(const LevelRepoModel& repo) {
        std::vector<std::string> ids;
        for (auto& l : repo.Levels()) ids.push_back(l.levelRef->uniqueId);
        return ids;
    }

    // Each level as "id", with " off" when disabled and its disabled stage indices.
    static std::vector<std::string> Shape(const LevelRepoModel& repo) {
        std::vector<std::string> out;
        for (auto& l : repo.Levels()) {
            // For example, "c 0" is a playable c with its first stage off, and "a off" is a level
            // disabled by id, which lists no stages.
            std::string s = l.levelRef->uniqueId + (l.isDisabled ? " off" : "");
            for (int i : l.disabledStageIndices) s += " " + std::to_string(i);
            out.push_back(s);
        }
        return out;
    }

    // Set by the constructor and not deleted by this fixture.
    game::LevelAssetRef *a, *b, *c, *d, *outside, *hollow;
    game::BuildLevelIndex* story;
    game::BuildDanceLevelIndex* dance;
    game::LevelSequence* sequence;
};

TEST_F(LevelRepoModelTest, DefaultOrderNumbersStagesGloballyAndMarksCharacterSwitches) {
    LevelRepoModel repo = Build(GameConfig{});
    EXPECT_THAT(Ids(repo), ElementsAre("a", "b", "c", "d"));
    std::vector<int> starts, switches;
    for (auto& l : repo.Levels()) {
        starts.push_back(l.globalStartStageIndex);
        // The flag is stored as an int, so the expected list below uses 1 and 0.
        switches.push_back(l.hasCharacterSwitch);
        EXPECT_FALSE(l.isDisabled);
    }
    // Each start is the previous start plus the previous stage count: 0, 0 + 3, 3 + 4, 7 + 2.
    EXPECT_THAT(starts, ElementsAre(0, 3, 7, 9));
    // a (Zb) -> b (Gj) switches, b -> c (both Gj) does not, c (Gj) -> d (Zb) does, the last never.
    EXPECT_THAT(switches, ElementsAre(1, 0, 1, 0));
    EXPECT_TRUE(world.HasLog("Runtime level sequence:\na, b, c, d"));
    // The spelling has to match the logged text exactly. If only one side changed, this check
    // would pass without testing anything.
    EXPECT_FALSE(world.HasLogContaining("overriden"));
}

TEST_F(LevelRepoModelTest, RemoteOrderMixesStoryAndDanceLevelsAndDropsTheOthers) {
    GameConfig config;
    config.levelSequenceOverride = {"d", "outside", "a"};
    LevelRepoModel repo = Build(config);
    EXPECT_THAT(Ids(repo), ElementsAre("d", "outside", "a"));
    // "b" is in the default sequence and in the index, but the remote order replaces the list as a
    // whole, so it is not found.
    EXPECT_EQ(repo.TryFindLevelIndexById("b"), -1);
    EXPECT_EQ(repo.TryFindLevelIndexById("a"), 2);
    // Starts follow the new order: d brings 2 stages and outside 1, so a starts at 3.
    EXPECT_EQ(repo.GetLevel(2).globalStartStageIndex, 3);
    EXPECT_TRUE(world.HasLog("Level sequence is overriden by remote config."));
    EXPECT_TRUE(world.HasLog("Runtime level sequence:\nd, outside, a"));
}

TEST_F(LevelRepoModelTest, RemoteOrderWithAnUnknownIdFallsBackToTheDefaultOrder) {
    GameConfig config;
    // One unknown id rejects the whole order; the valid "a" and "d" are not kept as a shorter
    // list.
    config.levelSequenceOverride = {"a", "nope", "d"};
    LevelRepoModel repo = Build(config);
    EXPECT_THAT(Ids(repo), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(Errors(), ElementsAre("Cannot find level with ID: \"nope\""));
    EXPECT_FALSE(world.HasLogContaining("overriden"));
    EXPECT_TRUE(world.HasLog("Runtime level sequence:\na, b, c, d"));
}

TEST_F(LevelRepoModelTest, IdsAreMatchedExactly) {
    GameConfig config;
    config.levelSequenceOverride = {"A"};
    // Ids() copies the strings, so the result outlives the temporary model.
    EXPECT_THAT(Ids(Build(config)), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(Errors(), ElementsAre("Cannot find level with ID: \"A\""));
}

struct DisabledStagesCase {
    // These numbers count from one across the whole list, while starts and per-level indices count
    // from zero. The index within a level is number - 1 - start: 11 gives 11 - 1 - 9 = 1, the
    // second stage of d.
    std::vector<int> disabledGlobalStages;
    std::vector<std::vector<int>> disabledStageIndices;  // per level a, b, c, d
    std::vector<bool> isDisabled;
};

class DisabledStagesTest : public LevelRepoModelTest,
                           public ::testing::WithParamInterface<DisabledStagesCase> {};

TEST_P(DisabledStagesTest, MapsGlobalStageNumbersOntoLevels) {
    GameConfig config;
    config.disabledGlobalStages = GetParam().disabledGlobalStages;
    LevelRepoModel repo = Build(config);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(repo.GetLevel(i).disabledStageIndices, GetParam().disabledStageIndices[i]);
        EXPECT_EQ(repo.GetLevel(i).isDisabled, GetParam().isDisabled[i]);
        // Starts are the same for every parameter: disabled stages and levels keep their numbers,
        // so later levels do not shift.
        EXPECT_EQ(repo.GetLevel(i).globalStartStageIndex, (std::vector<int>{0, 3, 7, 9})[i]);
    }
}

// A level goes off when its distinct disabled stages cover all it has. In the last row 1, 2, 2, 3,
// 3 reduces to the indices 0, 1 and 2, which is all of a; in the row with 8 twice, c has only one
// of its two stages off.
INSTANTIATE_TEST_SUITE_P(
    GlobalStageNumbers, DisabledStagesTest,
    ::testing::Values(
        // Stage 5 is the second stage of b (3 + 1); b keeps playing.
        DisabledStagesCase{{5}, {{}, {1}, {}, {}}, {false, false, false, false}},
        // Unsorted numbers land sorted; numbers outside every level (0, 12) touch nothing.
        DisabledStagesCase{{11, 0, 8, 12}, {{}, {}, {0}, {1}}, {false, false, false, false}},
        // All of c's stages: c is disabled, d still starts at 9.
        DisabledStagesCase{{9, 8}, {{}, {}, {0, 1}, {}}, {false, false, true, false}},
        // A number listed twice is one stage: c keeps its second stage and stays playable.
        DisabledStagesCase{{8, 8}, {{}, {}, {0}, {}}, {false, false, false, false}},
        DisabledStagesCase{{1, 2, 2, 3, 3}, {{0, 1, 2}, {}, {}, {}}, {true, false, false, false}}));

TEST_F(LevelRepoModelTest, DisabledLevelsAreSkippedByNavigationButKeepTheirStages) {
    GameConfig config;
    config.disabledLevels = {"b", "d"};
    LevelRepoModel repo = Build(config);
    EXPECT_TRUE(repo.GetLevel(1).isDisabled);
    // b is disabled, yet its four stages still count: 3 + 4 = 7.
    EXPECT_EQ(repo.GetLevel(2).globalStartStageIndex, 7);
    EXPECT_TRUE(world.HasLog("Level \"b\" is disabled."));
    EXPECT_TRUE(world.HasLog("Level \"d\" is disabled."));

    EXPECT_EQ(repo.GetStartingLevelIndex(), 0);
    // d is disabled, so the final playable level is c at 2, not the last entry at 3.
    EXPECT_EQ(repo.GetFinalLevelIndex(), 2);
    // Passes over the disabled b at 1.
    EXPECT_EQ(repo.GetNextLevelIndex(0), 2);
    EXPECT_EQ(repo.GetNextLevelIndex(2), -1);  // only disabled levels follow
    EXPECT_EQ(repo.GetNextLevelIndex(3), -1);  // the last index
    EXPECT_EQ(repo.GetPrevLevelIndex(2), 0);
    // -1 means there is no playable level in that direction; it is a result, not an error.
    EXPECT_EQ(repo.GetPrevLevelIndex(0), -1);
    // Final from the last enabled level on, disabled levels after it and indices past the end too.
    EXPECT_FALSE(repo.IsFinalLevelIndex(1));
    EXPECT_TRUE(repo.IsFinalLevelIndex(2));
    EXPECT_TRUE(repo.IsFinalLevelIndex(3));
    EXPECT_TRUE(repo.IsFinalLevelIndex(40));
    // The switch flag looks at the next level in the list, disabled or not.
    EXPECT_TRUE(repo.GetLevel(2).hasCharacterSwitch);
    EXPECT_FALSE(repo.GetLevel(3).hasCharacterSwitch);
}

TEST_F(LevelRepoModelTest, RemoteValuesThatLeaveNothingPlayableFallBackToTheBuiltInLevels) {
    struct Case {
        const char* name;
        GameConfig config;
        std::vector<std::string> ids;
        const char* error;
    };
    const char* defaultOrder = "Remote config leaves no playable level; the default level sequence is used.";
    const char* noDisables =
        "Remote config leaves no playable level; the remote disabled levels and stages are ignored.";
    std::vector<Case> cases(3);
    cases[0].name = "every level by id";
    cases[0].config.disabledLevels = {"a", "b", "c", "d"};
    cases[0].ids = {"a", "b", "c", "d"};
    // Without a remote order the disabling is dropped too, but the message names the default
    // sequence.
    cases[0].error = defaultOrder;
    cases[1].name = "every stage";
    // 1 to 11 covers all stages: 3 + 4 + 2 + 2.
    for (int n = 1; n <= 11; ++n) cases[1].config.disabledGlobalStages.push_back(n);
    cases[1].ids = {"a", "b", "c", "d"};
    cases[1].error = defaultOrder;
    // The remote order plays by itself: only the disabling goes.
    cases[2].name = "remote order and ids";
    cases[2].config.levelSequenceOverride = {"outside"};
    cases[2].config.disabledLevels = {"outside"};
    cases[2].ids = {"outside"};
    cases[2].error = noDisables;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The errors are compared as a complete list, so entries from the previous case would make
        // this one fail.
        world.ClearLogs();
        LevelRepoModel repo = Build(c.config);
        EXPECT_EQ(Ids(repo), c.ids);
        for (auto& l : repo.Levels()) {
            EXPECT_FALSE(l.isDisabled);
            EXPECT_THAT(l.disabledStageIndices, IsEmpty());
        }
        EXPECT_THAT(Errors(), ElementsAre(c.error));
        // Dropped disables must not be logged as applied, so the fallback has to be settled before
        // those lines are written.
        EXPECT_FALSE(world.HasLogContaining("is disabled."));
        // Only the start of the list is matched, up to its first id.
        EXPECT_TRUE(world.HasLogContaining("Runtime level sequence:\n" + c.ids[0]));
    }
}

// Disabled levels and stages belong to the remote order they came with. If that order is rejected,
// they go too, and only the unknown id is reported. If the order is playable by itself but the
// disables leave nothing, just the disables go. If the order has nothing playable even without
// them, the default sequence is used.
TEST_F(LevelRepoModelTest, RemoteShapingGoesWithTheOrderItWasWrittenFor) {
    struct Case {
        const char* name;
        std::vector<std::string> order, disabledLevels;
        std::vector<int> disabledStages;
        std::vector<std::string> shape;
        std::vector<std::string> errors;
    };
    const std::string unknown = "Cannot find level with ID: \"nope\"";
    const std::string noDisables =
        "Remote config leaves no playable level; the remote disabled levels and stages are ignored.";
    const std::string defaultOrder =
        "Remote config leaves no playable level; the default level sequence is used.";
    // In [b, a] stage 1 is the first stage of b, hence "b 0". In the last row a and b are off but
    // still take up stages 1 to 7, so 8 is the first stage of c. With [hollow, a], dropping the
    // disables brings back a but leaves hollow off.
    const Case cases[] = {
        // Stage 1 of the order [b, nope] would be stage 0 of a in the default order.
        {"rejected order, stage numbers", {"b", "nope"}, {}, {1}, {"a", "b", "c", "d"}, {unknown}},
        {"rejected order, level ids", {"b", "nope"}, {"a"}, {}, {"a", "b", "c", "d"}, {unknown}},
        {"rejected order, both", {"nope"}, {"b"}, {4, 5}, {"a", "b", "c", "d"}, {unknown}},
        {"valid order keeps its shaping", {"b", "a"}, {}, {1}, {"b 0", "a"}, {}},
        {"valid order, ids leave nothing", {"outside"}, {"outside"}, {}, {"outside"}, {noDisables}},
        {"valid order, stages leave nothing", {"c"}, {}, {1, 2}, {"c"}, {noDisables}},
        // A level without stages is off by its content, not by the remote values.
        {"valid order, one level without stages",
         {"hollow", "a"},
         {"a"},
         {},
         {"hollow off", "a"},
         {noDisables}},
        {"order unplayable by itself", {"hollow"}, {}, {}, {"a", "b", "c", "d"}, {defaultOrder}},
        {"order unplayable with disables", {"hollow"}, {"hollow"}, {1}, {"a", "b", "c", "d"}, {defaultOrder}},
        {"default order, disables leave a level", {}, {"a", "b"}, {8}, {"a off", "b off", "c 0", "d"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.ClearLogs();
        GameConfig config;
        config.levelSequenceOverride = c.order;
        config.disabledLevels = c.disabledLevels;
        config.disabledGlobalStages = c.disabledStages;
        EXPECT_EQ(Shape(Build(config)), c.shape);
        // An exact comparison, so a second message about the dropped disables would fail the
        // rejected-order cases.
        EXPECT_EQ(Errors(), c.errors);
    }
}

TEST_F(LevelRepoModelTest, ContentWithoutPlayableLevelsRaisesOnFinalAndStartingLevel) {
    game::LevelSequence& empty = MakeSequence({});
    // Built directly because Build() uses the fixture's own sequence. An empty list is accepted
    // here; the error comes only when a first or final level is asked for.
    LevelRepoModel repo(*story, *dance, empty, GameConfig{});
    EXPECT_EQ(repo.LevelCount(), 0);
    // Both member functions share one signature, which lets a single loop call them through a
    // pointer.
    for (auto call : {&LevelRepoModel::GetFinalLevelIndex, &LevelRepoModel::GetStartingLevelIndex}) {
        EXPECT_TRUE(test::ThrowsWithMessage<engine::InvalidOperationException>(
            [&] { (repo.*call)(); }, "There are no playable (non-disabled) levels."))
            << "expected a throw";
    }
    // A level without stages counts as disabled.
    game::LevelSequence& stageless = MakeSequence({MakeLevel("empty", {})});
    // A sequence with nothing playable can still be built and read by index.
    EXPECT_TRUE(LevelRepoModel(*story, *dance, stageless, GameConfig{}).GetLevel(0).isDisabled);
}

TEST_F(LevelRepoModelTest, IndexChecksAndClamp) {
    LevelRepoModel repo = Build(GameConfig{});
    // The values on either side of the valid range 0 to 3.
    for (int bad : {-1, 4}) {
        EXPECT_TRUE(test::ThrowsWithMessage<engine::IndexOutOfRangeException>(
            [&] { repo.GetNextLevelIndex(bad); }, "Invalid level index: " + std::to_string(bad)))
            << "expected a throw for " << bad;
    }
    EXPECT_THROW(repo.GetLevel(4), engine::IndexOutOfRangeException);
    // Clamping never throws here: -3 becomes 0, 2 stays as it is, and 99 becomes 3, the last
    // index.
    EXPECT_EQ(repo.ClampLevelIndex(-3), 0);
    EXPECT_EQ(repo.ClampLevelIndex(2), 2);
    EXPECT_EQ(repo.ClampLevelIndex(99), 3);
    // A copy: changing it leaves the repository alone.
    auto info = repo.GetLevel(1);
    info.isDisabled = true;
    EXPECT_FALSE(repo.GetLevel(1).isDisabled);
}

}  // namespace
