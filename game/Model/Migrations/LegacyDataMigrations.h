#pragma once
// Upgrade of stores written before the data version existed.

namespace game {

class LegacyDataMigrations {
public:
    static constexpr const char* PREF_KEY_LEGACY_CURRENT_LEVEL_INDEX = "GameData.CurrentLevelIndex";
    static constexpr const char* PREF_KEY_LEGACY_MAX_UNLOCKED_LEVEL_INDEX = "GameData.MaxUnlockedLevelIndex";
    static constexpr const char* PREF_KEY_WATCHED_FAIL_MAP = "FailRecapModel.WatchedFailMap";

    // Progress exists although no version was ever stored.
    static bool HasLegacyData();
    // Marks the fails of every level the player had unlocked as watched, in the old map layout.
    static void GenerateWatchedFailsForPassedLevels();
    static void MigrateLegacyData();
};

}  // namespace game
