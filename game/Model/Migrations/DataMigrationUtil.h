#pragma once
// Brings the stored data of an older version up to the current one, step by step; run once per
// process before any model reads the store.

namespace game {

class DataMigrationUtil {
public:
    static constexpr int DATA_VERSION = 3;
    static constexpr int VERSION_NEVER_CHECKED = -1;
    static constexpr const char* PREF_KEY_DATA_VERSION = "DataModelVersion";

    static void TryMigrateData();
    // One step, from `fromVersion` to the next.
    static void MigrateData(int fromVersion);

    static void MigrateChapter1FailRecapData();
    static void MigrateDigStagesIntroduced();
    static void PrefKeyRename0();
};

}  // namespace game
