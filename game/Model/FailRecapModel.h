#pragma once
// Which fail outcomes the player has watched, level by level; the unwatched count over the
// completed levels; the random pick of a fail to replay; and the recap's tease and chapter flags.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Core/Prefs/PlayerPrefsBoolList.h"
#include "game/Utils/LazyCacheValue.h"

namespace game {

class GameConfig;
class GameData;
class LevelRepoModel;

class FailRecapModel {
public:
    static constexpr const char* PREF_KEY_LEVEL_DATA_PREFIX = "FailRecapModel.Level.";
    static constexpr const char* PREF_KEY_WAS_TEASED = "FailRecapModel.WasTeased";
    static constexpr const char* PREF_KEY_FALL_COMPLETED_CHAPTERS = "FailRecapModel.FallCompletedChapters";
    static constexpr const char* PREF_KEY_FAIL_COMPLETION_BADGE_CLAIMED_CHAPTERS =
        "FailRecapModel.FailCompletionBadgeClaimedChapters";

    struct LevelRecord {
        struct Stage {
            int stageIndex = 0;
            bool isFailWatched = false;
            bool operator==(const Stage&) const = default;
        };

        int levelIndex = 0;
        std::string levelId;
        // Enabled stages with a fail outcome, ascending; none for a disabled level.
        std::vector<Stage> stages;

        int CountUnwatchedFails() const;
        bool CheckAllFailsWatched() const;
        bool CheckHasFailsUnwatched() const;
    };

    // Store access for the per-level watched lists and the tease flag.
    class DataAccessUtils {
    public:
        static std::string EvalLevelDataPrefKey(const std::string& levelId);
        // Ascending. A stored text that is not a JSON array of 32-bit integers is logged as an
        // error and reads as nothing watched; the next write replaces it.
        static std::vector<int> ReadWatchedFails(const std::string& levelId);
        // Stores the list as given ([0,2]) and saves.
        static void WriteWatchedFails(const std::string& levelId, const std::vector<int>& watchedStages);
        static void ClearWatchedFails(const std::string& levelId);
        static bool WasFailRecapTeased();
        static void SetFailRecapTeased(bool value);
    };

    FailRecapModel(GameData& gameData, LevelRepoModel& levelRepo);
    FailRecapModel(GameData& gameData, LevelRepoModel& levelRepo, const GameConfig& config);

    LevelRecord PrepareFailData(int levelIndex) const;
    // Levels minLevelIndex up to maxLevelIndex - 1.
    std::vector<LevelRecord> PrepareFailData(int minLevelIndex, int maxLevelIndex) const;

    // Cached; recounted after InvalidateUnwatchedFailCount or a change of the watched lists.
    int GetUnwatchedFailAmount();
    void InvalidateUnwatchedFailCount() { unwatchedFailCount_.SetDirty(); }
    // Over levels 0 to the maximum completed level index.
    int EvalUnwatchedFailCount() const;
    // A level with an unwatched fail, then one of its unwatched stages, each drawn uniformly.
    // Raises when nothing is unwatched.
    std::pair<LevelRecord, int> GetRandomUnwatchedFail() const;

    void SetFailWatched(int levelIndex, int stageIndex);
    bool IsFailWatched(int levelIndex, int stageIndex) const;
    void ClearWatchedFails(int levelIndex);
    std::string FindLevelId(int levelIndex) const;

    bool CanShowFailRecapHud() const;
    bool ShouldTeaseFailRecapAtLevel(int levelIndex) const;
    void SetFailRecapWasTeased();

    bool IsChapterFailCompleted(int chapterIndex) const;
    void SetChapterFailCompleted(int chapterIndex);
    bool IsFailCompletionBadgeClaimed(int chapterIndex) const;
    // Sets the chapter's fail-completed flag first.
    void SetFailCompletionBadgeClaimed(int chapterIndex);

private:
    static std::unique_ptr<PlayerPrefsBoolList> LoadChapterFlags(const char* key);

    GameData& gameData_;
    LevelRepoModel& levelRepo_;
    const GameConfig& config_;
    std::unique_ptr<PlayerPrefsBoolList> fallCompletedChapters_;
    std::unique_ptr<PlayerPrefsBoolList> failCompletionBadgeClaimedChapters_;
    LazyCacheValue<int> unwatchedFailCount_;
};

}  // namespace game
