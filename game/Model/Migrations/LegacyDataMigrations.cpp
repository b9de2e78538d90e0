/*
 * Recognizes a store that has progress but no version, and writes the watched-fail map such a
 * store lacks. DataMigrationUtil calls both parts, and its next step reads the map written here.
 */
#include "game/Model/Migrations/LegacyDataMigrations.h"

#include <nlohmann/json.hpp>

#include "platform/engine/PlayerPrefs.h"

namespace game {

bool LegacyDataMigrations::HasLegacyData() {
    return engine::PlayerPrefs::HasKey(PREF_KEY_LEGACY_CURRENT_LEVEL_INDEX);
}

void LegacyDataMigrations::GenerateWatchedFailsForPassedLevels() {
    // Without a stored value the loop does not run and the map becomes "[]". With 2 unlocked
    // levels it becomes [[1,2],[0,1,2]], one list of stage indices per level index.
    const int unlocked = engine::PlayerPrefs::GetInt(PREF_KEY_LEGACY_MAX_UNLOCKED_LEVEL_INDEX, 0);
    nlohmann::json map = nlohmann::json::array();
    for (int i = 0; i < unlocked; ++i) {
        // The stages with fail outcomes of the levels as they were then.
        if (i == 0)
            map.push_back(nlohmann::json::array({1, 2}));
        else if (i == 11)
            map.push_back(nlohmann::json::array({0, 1}));
        else if (i == 12)
            map.push_back(nlohmann::json::array({0, 1, 2, 3}));
        else
            map.push_back(nlohmann::json::array({0, 1, 2}));
    }
    engine::PlayerPrefs::SetString(PREF_KEY_WATCHED_FAIL_MAP, map.dump());
    engine::PlayerPrefs::Save();
}

void LegacyDataMigrations::MigrateLegacyData() {
    GenerateWatchedFailsForPassedLevels();
}

}  // namespace game
