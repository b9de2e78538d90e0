#pragma once
// The player's progress and soft currency, kept in the preferences store.
#include <memory>

#include "game/Core/Prefs/PlayerPrefsBoolValue.h"
#include "game/Core/Prefs/PlayerPrefsIntValue.h"
#include "game/Core/Prefs/PlayerPrefsNonNegativeIntValue.h"

namespace game {

class GameConfig;
class LevelRepoModel;

class GameData {
public:
    static constexpr const char* PREF_KEY_CURRENT_LEVEL_INDEX = "GameData.CurrentLevelIndex";
    static constexpr const char* PREF_KEY_MAX_UNLOCKED_LEVEL_INDEX = "GameData.MaxUnlockedLevelIndex";
    static constexpr const char* PREF_KEY_MAX_COMPLETED_LEVEL_INDEX = "GameData.MaxCompletedLevelIndex";
    static constexpr const char* PREF_KEY_SOFT_CCY_AMOUNT = "GameData.SoftCcyAmount";
    static constexpr const char* PREF_KEY_WAS_LOCAL_NOTIF_PERM_REQUESTED =
        "GameData.WasLocalNotifPermRequested";

    // Loads the stored progress and lowers it to the last playable level of `levelRepo`.
    explicit GameData(LevelRepoModel& levelRepo);
    GameData(LevelRepoModel& levelRepo, const GameConfig& config);

    int GetCurrentLevelIndex() const { return currentLevelIndex_.GetValue(); }
    int GetMaxUnlockedLevelIndex() const { return maxUnlockedLevelIndex_.GetValue(); }
    int GetMaxCompletedLevelIndex() const { return maxCompletedLevelIndex_.GetValue(); }
    int GetSoftCcy() const { return softCcyAmount_.GetValue(); }
    int GetLevelRunsPerSession() const { return levelRunsPerSession_; }

    // Clamped into the level list; with skipDisabled a disabled level gives way to the next
    // playable one (or the final one). Raises the maximum unlocked index when it is lower.
    void SetCurrentLevelIndex(int levelIndex, bool skipDisabled);
    void IncrementCurrentLevelIndex();
    // As above, and stored even when lower than before.
    void SetMaxUnlockedLevelIndex(int levelIndex, bool skipDisabled);
    void IncrementMaxUnlockedLevelIndex();
    // Stores the index only when it is above the stored maximum.
    bool TryUpdateMaxCompletedLevelIndex(int levelIndex);

    // Saturates at the int limits.
    void AddSoftCcy(int amount);
    // Floored at 0.
    void DeductSoftCcy(int amount);
    // Its change callback fires after each changing write (the currency counters listen).
    PlayerPrefsIntValue& SoftCcyAmountValue() { return softCcyAmount_; }

    int EvalSoftCcyRewardAtLevel(int levelIndex) const;
    bool ShouldRequestLocalNotifPermAtLevel(int levelIndex) const;
    void SetRequestLocalNotifPermRequested();
    void IncrementLevelRunsPerSession() { ++levelRunsPerSession_; }

    LevelRepoModel& LevelRepo() const { return levelRepo_; }

private:
    int ResolveLevelIndex(int levelIndex, bool skipDisabled) const;

    PlayerPrefsNonNegativeIntValue currentLevelIndex_;
    PlayerPrefsNonNegativeIntValue maxUnlockedLevelIndex_;
    PlayerPrefsIntValue maxCompletedLevelIndex_;
    PlayerPrefsIntValue softCcyAmount_;
    PlayerPrefsBoolValue wasLocalNotifPermRequested_;
    LevelRepoModel& levelRepo_;
    const GameConfig& config_;
    int levelRunsPerSession_ = 0;
};

}  // namespace game
