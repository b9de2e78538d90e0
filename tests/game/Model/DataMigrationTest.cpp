/*
 * Checks how stored player data is brought up to data version 3. TryMigrateData starts from
 * DataModelVersion, runs one step per version upward and stores the new number; with no number
 * stored, the presence of legacy data decides between starting at -1 and only writing the version.
 * Tests fill the store by hand or from a JSON fixture, migrate, and then check the keys, the
 * version and the log line of each step. Store and log carry over between loop passes, so looping
 * tests clear both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/Model/Migrations/DataMigrationUtil.h"
#include "game/Model/Migrations/LegacyDataMigrations.h"
#include "platform/engine/Errors.h"
#include "tests/game/Model/ModelTestBase.h"
#include "tests/support/Throws.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DataMigrationTest : public test::ModelTestBase {
protected:
    // Strings go in as strings and all other values as ints, so the fixture should hold just those
    // two kinds. ASSERT_TRUE leaves only this helper: if the file cannot be opened, the calling
    // test carries on with nothing loaded.
    void LoadStore(const std::string& fixture) {
        std::ifstream in(test::World::DataPath("game/models/" + fixture));
        ASSERT_TRUE(in) << fixture;
        const nlohmann::json doc = nlohmann::json::parse(in);
        for (auto& [key, value] : doc["keys"].items()) {
            if (value.is_string())
                Prefs().SetString(key, value.get<std::string>());
            else
                Prefs().SetInt(key, value.get<int>());
        }
    }
    // Searching with rfind at position 0 can match only the start of a line, so a line that merely
    // mentions the tag is left out.
    std::vector<std::string> MigrationLogs() const {
        std::vector<std::string> out;
        for (auto& line : world.Logs())
            if (line.rfind("[DataMigrationUtil]", 0) == 0) out.push_back(line);
        return out;
    }
    // The number is the version being left: Step(2) is the move from 2 to 3.
    static std::string Step(int v) {
        return "[DataMigrationUtil] Performing data migration from version " + std::to_string(v) + ".";
    }
};

TEST_F(DataMigrationTest, FreshInstallOnlyStoresTheVersion) {
    game::DataMigrationUtil::TryMigrateData();
    EXPECT_EQ(Prefs().Count(), 1u);
    EXPECT_EQ(Prefs().GetInt("DataModelVersion"), 3);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_THAT(MigrationLogs(), IsEmpty());
}

TEST_F(DataMigrationTest, UnversionedLegacyStoreRunsEveryStepInOrder) {
    LoadStore("legacy_store.json");
    game::DataMigrationUtil::TryMigrateData();

    // There is legacy data but no version, so the run starts at -1 and needs four steps to reach
    // 3.
    EXPECT_THAT(MigrationLogs(), ElementsAre(Step(-1), Step(0), Step(1), Step(2)));
    EXPECT_EQ(Prefs().GetInt("DataModelVersion"), 3);
    // Thirteen unlocked levels: the first, twelfth and thirteenth have their own stages.
    EXPECT_EQ(StoredText("FailRecapModel.WatchedFailMap"),
              "[[1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1],"
              "[0,1,2,3]]");
    // Watched lists of story levels are dropped; the dance level is not in the story index.
    EXPECT_FALSE(Prefs().HasKey("FailRecapModel.Level.story_a"));
    EXPECT_FALSE(Prefs().HasKey("FailRecapModel.Level.story_c"));
    EXPECT_EQ(StoredText("FailRecapModel.Level.dance_a"), "[1]");
    // Renamed keys are copied; the old ones stay.
    const std::pair<const char*, const char*> renamed[] = {
        {"AdsService.MaxReachedGlobalStageNumber", "GameAds.MaxReachedGlobalStageNumber"},
        {"RateService.WasRateUsShown", "RateUs.WasShown"},
        {"AdjustCpaTracker.MaxCompletedLevel", "CpaEventsService.MaxCompletedLevel"},
        {"AdjustCpaTracker.AdImpressionsInt", "CpaEventsService.AdImpressionsInt"},
        {"AdjustCpaTracker.AdImpressionsRwd", "CpaEventsService.AdImpressionsRwd"},
    };
    for (auto [oldKey, newKey] : renamed) {
        SCOPED_TRACE(newKey);
        EXPECT_TRUE(Prefs().HasKey(oldKey));
        // The default of -1 keeps a missing new key from passing as a stored 0.
        EXPECT_EQ(Prefs().GetInt(newKey, -1), Prefs().GetInt(oldKey));
    }
    EXPECT_EQ(Prefs().GetInt("GameData.CurrentLevelIndex"), 12);
    EXPECT_EQ(Prefs().GetInt("GameData.SoftCcyAmount"), 250);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());

    // Once at version 3 nothing runs again.
    world.ClearLogs();
    game::DataMigrationUtil::TryMigrateData();
    EXPECT_THAT(MigrationLogs(), IsEmpty());
}

TEST_F(DataMigrationTest, VersionedStoresRunTheRemainingSteps) {
    struct Case {
        int version;
        const char* oldMap;  // null: absent
        std::vector<int> steps;
        const char* mapAfter;
    };
    // Step 0 shortens a first entry of [0,1,2] to [0,1] and leaves the second entry, or a first
    // entry of [2], as it is. The same [0,1,2] stored at version 1 stays whole, since step 0 is
    // past. A missing map is not created.
    const Case cases[] = {
        {0, "[[0,1,2],[0,1,2]]", {0, 1, 2}, "[[0,1],[0,1,2]]"},
        {0, "[[2],[0,1,2]]", {0, 1, 2}, "[[2],[0,1,2]]"},
        {0, "[]", {0, 1, 2}, "[]"},
        {0, nullptr, {0, 1, 2}, nullptr},
        {1, "[[0,1,2]]", {1, 2}, "[[0,1,2]]"},
        {2, nullptr, {2}, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "version " << c.version << " map " << (c.oldMap ? c.oldMap : "-"));
        Prefs().DeleteAll();
        world.ClearLogs();
        Prefs().SetInt("DataModelVersion", c.version);
        Prefs().SetString("FailRecapModel.Level.story_b", "[0]");
        if (c.oldMap) Prefs().SetString("FailRecapModel.WatchedFailMap", c.oldMap);
        game::DataMigrationUtil::TryMigrateData();

        std::vector<std::string> expected;
        for (int v : c.steps) expected.push_back(Step(v));
        EXPECT_EQ(MigrationLogs(), expected);
        EXPECT_EQ(Prefs().GetInt("DataModelVersion"), 3);
        EXPECT_EQ(StoredText("FailRecapModel.WatchedFailMap"), c.mapAfter ? c.mapAfter : "<absent>");
        // Step 1 drops the story level's list, so stores at 0 or 1 lose story_b and a store
        // already at 2 keeps it.
        EXPECT_EQ(Prefs().HasKey("FailRecapModel.Level.story_b"), c.version > 1);
    }
}

TEST_F(DataMigrationTest, KeyRenameCopiesOnlyTheKeysThatExist) {
    Prefs().SetInt("DataModelVersion", 2);
    Prefs().SetInt("AdjustCpaTracker.AdImpressionsInt", 7);
    game::DataMigrationUtil::TryMigrateData();
    // Three keys: the version, the old name and its copy. Renames whose old key is missing create
    // nothing.
    EXPECT_EQ(Prefs().Count(), 3u);
    EXPECT_EQ(Prefs().GetInt("CpaEventsService.AdImpressionsInt"), 7);
    EXPECT_EQ(Prefs().GetInt("AdjustCpaTracker.AdImpressionsInt"), 7);
}

TEST_F(DataMigrationTest, VersionsWithoutAPathUpRaise) {
    Prefs().SetInt("DataModelVersion", 5);
    EXPECT_TRUE(test::ThrowsWithMessage<engine::NotSupportedException>(
        [&] { game::DataMigrationUtil::TryMigrateData(); }, "Cannot downgrade from a higher version. 5 -> 3"))
        << "expected a throw";
    // A refused run leaves the stored version as it was, here and for -4 below.
    EXPECT_EQ(Prefs().GetInt("DataModelVersion"), 5);

    Prefs().SetInt("DataModelVersion", -4);
    EXPECT_TRUE(test::ThrowsWithMessage<engine::ArgumentOutOfRangeException>(
        [&] { game::DataMigrationUtil::TryMigrateData(); },
        "No migration is defined to upgrade from the data version #-4"))
        << "expected a throw";
    EXPECT_EQ(Prefs().GetInt("DataModelVersion"), -4);
}

TEST_F(DataMigrationTest, UnreadableOldWatchedMapDoesNotStopTheUpgrade) {
    // The first text is not JSON; the other two parse but are not a list of lists. Each is logged
    // once and kept as it is, and the later steps still run, so the version reaches 3.
    for (const char* text : {"{oops", "[3,4]", "{\"a\":1}"}) {
        SCOPED_TRACE(text);
        Prefs().DeleteAll();
        world.ClearLogs();
        Prefs().SetInt("DataModelVersion", 0);
        Prefs().SetString("FailRecapModel.WatchedFailMap", text);
        EXPECT_NO_THROW(game::DataMigrationUtil::TryMigrateData());
        EXPECT_EQ(Prefs().GetInt("DataModelVersion"), 3);
        EXPECT_EQ(StoredText("FailRecapModel.WatchedFailMap"), text);
        EXPECT_THAT(Errors(), ElementsAre(std::string("[DataMigrationUtil] Skipping unreadable "
                                                      "\"FailRecapModel.WatchedFailMap\": ") +
                                          text));
    }
}

TEST_F(DataMigrationTest, LegacyDataIsMarkedByTheCurrentLevelKey) {
    EXPECT_FALSE(game::LegacyDataMigrations::HasLegacyData());
    Prefs().SetInt("GameData.MaxUnlockedLevelIndex", 3);
    // MaxUnlockedLevelIndex alone does not mark legacy data, so the migration treats the store as
    // fresh and writes no map.
    EXPECT_FALSE(game::LegacyDataMigrations::HasLegacyData());
    game::DataMigrationUtil::TryMigrateData();
    EXPECT_FALSE(Prefs().HasKey("FailRecapModel.WatchedFailMap"));

    Prefs().DeleteAll();
    // The key's presence counts and not its value: 0 is enough.
    Prefs().SetInt("GameData.CurrentLevelIndex", 0);
    EXPECT_TRUE(game::LegacyDataMigrations::HasLegacyData());
    game::DataMigrationUtil::TryMigrateData();
    // Nothing unlocked yet: an empty map.
    EXPECT_EQ(StoredText("FailRecapModel.WatchedFailMap"), "[]");
}

}  // namespace
