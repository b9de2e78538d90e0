/*
 * Raises the stored data version to DATA_VERSION one step at a time, each step rewriting or
 * deleting PlayerPrefs keys. TryMigrateData picks the steps and MigrateData maps a version number
 * to its step. The new version is written only after the last step, so an error on the way leaves
 * the old number and the next start repeats the steps from there.
 */
#include "game/Model/Migrations/DataMigrationUtil.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/Model/FailRecapModel.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "game/Model/Migrations/LegacyDataMigrations.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

namespace {
// Old key, new key; copied in this order.
constexpr std::pair<const char*, const char*> RENAMED_KEYS_0[] = {
    {"AdsService.MaxReachedGlobalStageNumber", "GameAds.MaxReachedGlobalStageNumber"},
    {"RateService.WasRateUsShown", "RateUs.WasShown"},
    {"AdjustCpaTracker.MaxCompletedLevel", "CpaEventsService.MaxCompletedLevel"},
    {"AdjustCpaTracker.AdImpressionsInt", "CpaEventsService.AdImpressionsInt"},
    {"AdjustCpaTracker.AdImpressionsRwd", "CpaEventsService.AdImpressionsRwd"},
};
}  // namespace

void DataMigrationUtil::TryMigrateData() {
    const int version = engine::PlayerPrefs::GetInt(PREF_KEY_DATA_VERSION, VERSION_NEVER_CHECKED);
    if (version == DATA_VERSION) return;
    if (version > DATA_VERSION)
        throw engine::NotSupportedException(
            fmt::format("Cannot downgrade from a higher version. {} -> {}", version, DATA_VERSION));
    // Version -1 without legacy data is a new store: no step runs and only the current number is
    // written. With legacy data the steps -1, 0, 1 and 2 run; a store at version 1 runs 1 and 2.
    if (version != VERSION_NEVER_CHECKED || LegacyDataMigrations::HasLegacyData())
        for (int v = version; v < DATA_VERSION; ++v) MigrateData(v);
    engine::PlayerPrefs::SetInt(PREF_KEY_DATA_VERSION, DATA_VERSION);
    engine::PlayerPrefs::Save();
}

void DataMigrationUtil::MigrateData(int fromVersion) {
    engine::Debug::Log(
        fmt::format("[DataMigrationUtil] Performing data migration from version {}.", fromVersion));
    switch (fromVersion) {
        case -1:
            LegacyDataMigrations::GenerateWatchedFailsForPassedLevels();
            return;
        case 0:
            MigrateChapter1FailRecapData();
            return;
        case 1:
            MigrateDigStagesIntroduced();
            return;
        case 2:
            PrefKeyRename0();
            return;
        default:
            // Raising DATA_VERSION to 4 without a case for 3 ends here for each store that has to
            // be upgraded.
            throw engine::ArgumentOutOfRangeException(
                "", fmt::format("No migration is defined to upgrade from the data version #{}", fromVersion));
    }
}

void DataMigrationUtil::MigrateChapter1FailRecapData() {
    const char* key = LegacyDataMigrations::PREF_KEY_WATCHED_FAIL_MAP;
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    // A missing key and an empty text look the same here; both leave nothing to trim.
    if (text.empty()) return;
    nlohmann::json map = engine::JsonText::Parse(text);
    // Nothing reads the old map any more: an unreadable one must not stop the upgrade.
    if (map.is_discarded() || !map.is_array() || (!map.empty() && !map[0].is_array())) {
        engine::Debug::LogError(fmt::format("[DataMigrationUtil] Skipping unreadable \"{}\": {}", key, text));
        return;
    }
    if (map.empty()) return;
    // Only the first level's list is cut, to its first two entries: [[0,1,2],[0,1,2]] becomes
    // [[0,1],[0,1,2]]. A shorter list stays as it is, so repeating the step changes nothing.
    auto& first = map[0];
    while (first.size() > 2) first.erase(first.size() - 1);
    engine::PlayerPrefs::SetString(key, map.dump());
    engine::PlayerPrefs::Save();
}

// Walks the levels of the current build, so this step needs the level index asset to load; data of
// levels no longer listed there stays in the store.
void DataMigrationUtil::MigrateDigStagesIntroduced() {
    // Stage numbering changed when puzzle stages came in: the watched lists no longer match.
    for (auto& level : BuildLevelIndex::Instance().Levels())
        if (level)
            engine::PlayerPrefs::DeleteKey(FailRecapModel::PREF_KEY_LEVEL_DATA_PREFIX + level->uniqueId);
    engine::PlayerPrefs::Save();
}

// Values are read and written as integers, so a key of another type cannot simply join the table.
// An absent old key is skipped, which avoids writing a made-up 0 under the new name. The old keys
// stay in the store.
void DataMigrationUtil::PrefKeyRename0() {
    for (auto [oldKey, newKey] : RENAMED_KEYS_0)
        if (engine::PlayerPrefs::HasKey(oldKey))
            engine::PlayerPrefs::SetInt(newKey, engine::PlayerPrefs::GetInt(oldKey));
    engine::PlayerPrefs::Save();
}

}  // namespace game
