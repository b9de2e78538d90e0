/*
 * Keeps the player's level progress and soft currency in preference-backed values, so each setter
 * writes through to the store. Level indices are resolved against LevelRepoModel, which must be
 * built first because the constructor already asks it for the final level. The current and
 * unlocked indices move together: setting the current level can raise the unlocked one, never
 * lower it. The completed maximum only rises after construction.
 */
#include "game/Model/GameData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/Config/GameConfigWrapper.h"
#include "game/Model/LevelRepoModel.h"

namespace game {

namespace {
int Saturate(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

GameData::GameData(LevelRepoModel& levelRepo) : GameData(levelRepo, GameConfigWrapper::GetConfig()) {}

GameData::GameData(LevelRepoModel& levelRepo, const GameConfig& config)
    : currentLevelIndex_(PREF_KEY_CURRENT_LEVEL_INDEX, 0),
      maxUnlockedLevelIndex_(PREF_KEY_MAX_UNLOCKED_LEVEL_INDEX, 0),
      maxCompletedLevelIndex_(PREF_KEY_MAX_COMPLETED_LEVEL_INDEX, -1),
      softCcyAmount_(PREF_KEY_SOFT_CCY_AMOUNT, 0),
      wasLocalNotifPermRequested_(PREF_KEY_WAS_LOCAL_NOTIF_PERM_REQUESTED, false),
      levelRepo_(levelRepo),
      config_(config) {
    // The remote configuration may have shortened the list since the progress was stored.
    const int finalLevel = levelRepo_.GetFinalLevelIndex();
    // With a stored index of 40 and a final playable level of 24, 24 is written back. A completed
    // maximum of -1, meaning none, passes through unchanged.
    currentLevelIndex_.SetValue(std::min(currentLevelIndex_.GetValue(), finalLevel));
    maxUnlockedLevelIndex_.SetValue(std::min(maxUnlockedLevelIndex_.GetValue(), finalLevel));
    maxCompletedLevelIndex_.SetValue(std::min(maxCompletedLevelIndex_.GetValue(), finalLevel));
}

// Clamps first, since GetLevel raises on an index outside the list. With levels 0 to 9 and the
// last two disabled, 8 has no later playable level and falls back to 7, so incrementing from the
// final level stays there.
int GameData::ResolveLevelIndex(int levelIndex, bool skipDisabled) const {
    int index = levelRepo_.ClampLevelIndex(levelIndex);
    if (skipDisabled && levelRepo_.GetLevel(index).isDisabled) {
        index = levelRepo_.GetNextLevelIndex(index);
        if (index == -1) index = levelRepo_.GetFinalLevelIndex();
    }
    return index;
}

void GameData::SetCurrentLevelIndex(int levelIndex, bool skipDisabled) {
    const int index = ResolveLevelIndex(levelIndex, skipDisabled);
    currentLevelIndex_.SetValue(index);
    // The index is already resolved, so disabled levels are not skipped a second time and both
    // values end up equal.
    if (maxUnlockedLevelIndex_.GetValue() < index) SetMaxUnlockedLevelIndex(index, false);
}

void GameData::IncrementCurrentLevelIndex() {
    SetCurrentLevelIndex(GetCurrentLevelIndex() + 1, true);
}

void GameData::SetMaxUnlockedLevelIndex(int levelIndex, bool skipDisabled) {
    maxUnlockedLevelIndex_.SetValue(ResolveLevelIndex(levelIndex, skipDisabled));
}

void GameData::IncrementMaxUnlockedLevelIndex() {
    SetMaxUnlockedLevelIndex(GetMaxUnlockedLevelIndex() + 1, true);
}

// Stores the index unclamped, so callers must pass one that exists in the level list.
bool GameData::TryUpdateMaxCompletedLevelIndex(int levelIndex) {
    if (levelIndex <= maxCompletedLevelIndex_.GetValue()) return false;
    maxCompletedLevelIndex_.SetValue(levelIndex);
    return true;
}

void GameData::AddSoftCcy(int amount) {
    // The sum is formed in 64 bits because an int addition could overflow before Saturate limits
    // it: 2147483647 plus 1 stays 2147483647.
    softCcyAmount_.SetValue(Saturate(static_cast<int64_t>(GetSoftCcy()) + amount));
}

void GameData::DeductSoftCcy(int amount) {
    softCcyAmount_.SetValue(Saturate(std::max<int64_t>(0, static_cast<int64_t>(GetSoftCcy()) - amount)));
}

// The maximum itself still pays, so the reward can be asked for after the completion was stored:
// with a maximum of 5, level 4 gives 0 and level 5 the configured amount.
int GameData::EvalSoftCcyRewardAtLevel(int levelIndex) const {
    return levelIndex < GetMaxCompletedLevelIndex() ? 0 : config_.levelCompRewardSoftCcy;
}

bool GameData::ShouldRequestLocalNotifPermAtLevel(int levelIndex) const {
    if (wasLocalNotifPermRequested_.GetValue()) return false;
    // The setting is a 1-based level number; 0 or below never asks.
    const int fromIndex = config_.localNotifReqPermAtLevel - 1;
    return fromIndex >= 0 && levelIndex >= fromIndex;
}

void GameData::SetRequestLocalNotifPermRequested() {
    wasLocalNotifPermRequested_.SetValue(true);
}

}  // namespace game
