/*
 * Joins two sources into one view of fail outcomes: the stages a level offers, from
 * LevelRepoModel, and the stage indices already watched, kept per level as a JSON array in
 * PlayerPrefs. PrepareFailData does the join; the unwatched count and the random pick run it over
 * the completed levels, whose upper end comes from GameData. Watched lists are read from the store
 * on every query, while the total count is cached and marked dirty when a list changes through the
 * model. The tease flag and the two chapter flag lists are separate stored state.
 */
#include "game/Model/FailRecapModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/Config/GameConfigWrapper.h"
#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

int FailRecapModel::LevelRecord::CountUnwatchedFails() const {
    return static_cast<int>(
        std::count_if(stages.begin(), stages.end(), [](const Stage& s) { return !s.isFailWatched; }));
}

// Also true for a record without stages, such as that of a disabled level.
bool FailRecapModel::LevelRecord::CheckAllFailsWatched() const {
    return CountUnwatchedFails() == 0;
}

bool FailRecapModel::LevelRecord::CheckHasFailsUnwatched() const {
    return CountUnwatchedFails() > 0;
}

std::string FailRecapModel::DataAccessUtils::EvalLevelDataPrefKey(const std::string& levelId) {
    return PREF_KEY_LEVEL_DATA_PREFIX + levelId;
}

// All or nothing: one bad element discards the whole list. A level with no stored entry yields
// empty text and returns before the parser, so it logs no error.
std::vector<int> FailRecapModel::DataAccessUtils::ReadWatchedFails(const std::string& levelId) {
    const std::string text = engine::PlayerPrefs::GetString(EvalLevelDataPrefKey(levelId), "");
    if (text.empty()) return {};
    const nlohmann::json parsed = engine::JsonText::Parse(text);
    bool readable = !parsed.is_discarded() && parsed.is_array();
    std::vector<int> watched;
    if (readable) {
        watched.reserve(parsed.size());
        for (auto& item : parsed) {
            if (!item.is_number_integer()) {
                readable = false;
                break;
            }
            // The parser stores non-negative integers as unsigned, so each kind is compared in its
            // own 64-bit type before narrowing. 3000000000 is above 2147483647 and is rejected
            // here; cast straight to int it would become -1294967296.
            const bool inRange =
                item.is_number_unsigned()
                    ? item.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                    : item.get<int64_t>() >= std::numeric_limits<int>::min() &&
                          item.get<int64_t>() <= std::numeric_limits<int>::max();
            if (!inRange) {
                readable = false;
                break;
            }
            watched.push_back(static_cast<int>(item.get<int64_t>()));
        }
    }
    if (!readable) {
        // One corrupt record must not take the lobby or the level-completed screen down with it.
        engine::Debug::LogError("Failed to read fail recap data for level ID: " + levelId);
        return {};
    }
    // PrepareFailData looks stages up with binary_search, which needs ascending order, and the
    // stored text may hold any order.
    std::sort(watched.begin(), watched.end());
    return watched;
}

void FailRecapModel::DataAccessUtils::WriteWatchedFails(const std::string& levelId,
                                                        const std::vector<int>& watchedStages) {
    engine::PlayerPrefs::SetString(EvalLevelDataPrefKey(levelId), nlohmann::json(watchedStages).dump());
    engine::PlayerPrefs::Save();
}

void FailRecapModel::DataAccessUtils::ClearWatchedFails(const std::string& levelId) {
    engine::PlayerPrefs::DeleteKey(EvalLevelDataPrefKey(levelId));
    engine::PlayerPrefs::Save();
}

bool FailRecapModel::DataAccessUtils::WasFailRecapTeased() {
    return engine::PlayerPrefs::GetInt(PREF_KEY_WAS_TEASED, 0) > 0;
}

void FailRecapModel::DataAccessUtils::SetFailRecapTeased(bool value) {
    engine::PlayerPrefs::SetInt(PREF_KEY_WAS_TEASED, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

FailRecapModel::FailRecapModel(GameData& gameData, LevelRepoModel& levelRepo)
    : FailRecapModel(gameData, levelRepo, GameConfigWrapper::GetConfig()) {}

// The count callback captures this, so the model has to stay at one address. The game data, level
// list and configuration are held by reference and must outlive it.
FailRecapModel::FailRecapModel(GameData& gameData, LevelRepoModel& levelRepo, const GameConfig& config)
    : gameData_(gameData),
      levelRepo_(levelRepo),
      config_(config),
      fallCompletedChapters_(LoadChapterFlags(PREF_KEY_FALL_COMPLETED_CHAPTERS)),
      failCompletionBadgeClaimedChapters_(LoadChapterFlags(PREF_KEY_FAIL_COMPLETION_BADGE_CLAIMED_CHAPTERS)),
      unwatchedFailCount_([this] { return EvalUnwatchedFailCount(); }) {}

std::unique_ptr<PlayerPrefsBoolList> FailRecapModel::LoadChapterFlags(const char* key) {
    try {
        return std::make_unique<PlayerPrefsBoolList>(key);
    } catch (const std::exception& e) {
        // Unreadable flags read as none set, and the next set writes a whole new list.
        engine::Debug::LogError(
            fmt::format("Failed to read fail recap chapter flags \"{}\": {}", key, e.what()));
        // The key has to go before the second attempt, or the same unreadable text would be parsed
        // again. An exception from that second attempt reaches the caller.
        engine::PlayerPrefs::DeleteKey(key);
        return std::make_unique<PlayerPrefsBoolList>(key);
    }
}

// Walks the level's stages in order, which keeps the record ascending. With stages 0 to 3, stage 1
// disabled, stage 2 without a fail phase and a watched list of [0], the record holds stage 0 as
// watched and stage 3 as unwatched. Watched indices that match no listed stage are ignored. An
// index outside the level list raises in GetLevel.
FailRecapModel::LevelRecord FailRecapModel::PrepareFailData(int levelIndex) const {
    const LevelRepoModel::LevelInfo level = levelRepo_.GetLevel(levelIndex);
    LevelRecord record;
    record.levelIndex = levelIndex;
    record.levelId = level.levelRef->uniqueId;
    // The record keeps its id but has no stages, so a disabled level adds nothing to the count and
    // cannot be picked.
    if (level.isDisabled) return record;
    const std::vector<int> watched = DataAccessUtils::ReadWatchedFails(record.levelId);
    const auto& stages = level.levelRef->stages;
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
        const auto& disabled = level.disabledStageIndices;
        if (std::find(disabled.begin(), disabled.end(), i) != disabled.end()) continue;
        if (!stages[static_cast<size_t>(i)].hasFailPhase) continue;
        record.stages.push_back({i, std::binary_search(watched.begin(), watched.end(), i)});
    }
    return record;
}

std::vector<FailRecapModel::LevelRecord> FailRecapModel::PrepareFailData(int minLevelIndex,
                                                                         int maxLevelIndex) const {
    std::vector<LevelRecord> records;
    for (int i = minLevelIndex; i < maxLevelIndex; ++i) records.push_back(PrepareFailData(i));
    return records;
}

// GameData does not mark this cache dirty when the maximum completed level rises, so whoever
// raises it must call InvalidateUnwatchedFailCount for the new level's fails to be counted.
int FailRecapModel::GetUnwatchedFailAmount() {
    return unwatchedFailCount_.Get();
}

int FailRecapModel::EvalUnwatchedFailCount() const {
    int count = 0;
    // The range end is exclusive, hence the + 1: a maximum of 4 covers levels 0 to 4, and the
    // initial -1 gives an empty range and a count of 0.
    for (auto& record : PrepareFailData(0, gameData_.GetMaxCompletedLevelIndex() + 1))
        count += record.CountUnwatchedFails();
    return count;
}

std::pair<FailRecapModel::LevelRecord, int> FailRecapModel::GetRandomUnwatchedFail() const {
    std::vector<LevelRecord> candidates;
    for (auto& record : PrepareFailData(0, gameData_.GetMaxCompletedLevelIndex() + 1))
        if (record.CheckHasFailsUnwatched()) candidates.push_back(std::move(record));
    if (candidates.empty())
        throw engine::ArgumentOutOfRangeException("index", "There is no unwatched fail to pick.");
    // Drawing the level first gives levels equal weight, not fails: with one unwatched fail in one
    // level and three in another, the single one comes up half the time and each of the three one
    // time in six.
    LevelRecord& record =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    std::vector<int> unwatched;
    // Cannot end up empty, because a level became a candidate only by having an unwatched stage.
    for (auto& stage : record.stages)
        if (!stage.isFailWatched) unwatched.push_back(stage.stageIndex);
    const int stageIndex =
        unwatched[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(unwatched.size())))];
    return {std::move(record), stageIndex};
}

void FailRecapModel::SetFailWatched(int levelIndex, int stageIndex) {
    const std::string levelId = FindLevelId(levelIndex);
    std::vector<int> watched = DataAccessUtils::ReadWatchedFails(levelId);
    // A repeat leaves the store and the cached count untouched and keeps the index from being
    // listed twice.
    if (std::find(watched.begin(), watched.end(), stageIndex) != watched.end()) return;
    watched.push_back(stageIndex);
    std::sort(watched.begin(), watched.end());
    DataAccessUtils::WriteWatchedFails(levelId, watched);
    unwatchedFailCount_.SetDirty();
}

// Asks the stored list alone, so a watched stage still reports true after the configuration
// disables it.
bool FailRecapModel::IsFailWatched(int levelIndex, int stageIndex) const {
    const std::vector<int> watched = DataAccessUtils::ReadWatchedFails(FindLevelId(levelIndex));
    return std::find(watched.begin(), watched.end(), stageIndex) != watched.end();
}

// With the key gone the list reads as empty, so the level's enabled fails all count as unwatched
// again.
void FailRecapModel::ClearWatchedFails(int levelIndex) {
    DataAccessUtils::ClearWatchedFails(FindLevelId(levelIndex));
    unwatchedFailCount_.SetDirty();
}

std::string FailRecapModel::FindLevelId(int levelIndex) const {
    return levelRepo_.GetLevel(levelIndex).levelRef->uniqueId;
}

bool FailRecapModel::CanShowFailRecapHud() const {
    // The setting is a 1-based level number: 5 becomes index 4. At 0 or below there is no
    // threshold, and the HUD waits for the final playable level to be completed, whatever the
    // tease flag says.
    const int fromIndex = config_.failRecapShowFromLevel - 1;
    if (fromIndex >= 0)
        return DataAccessUtils::WasFailRecapTeased() && gameData_.GetMaxUnlockedLevelIndex() >= fromIndex;
    return gameData_.GetMaxCompletedLevelIndex() >= levelRepo_.GetFinalLevelIndex();
}

// Turns false for good once the tease is recorded, and a setting of 0 or below never teases.
bool FailRecapModel::ShouldTeaseFailRecapAtLevel(int levelIndex) const {
    if (DataAccessUtils::WasFailRecapTeased()) return false;
    const int fromIndex = config_.failRecapShowFromLevel - 1;
    return fromIndex >= 0 && levelIndex >= fromIndex;
}

void FailRecapModel::SetFailRecapWasTeased() {
    DataAccessUtils::SetFailRecapTeased(true);
}

bool FailRecapModel::IsChapterFailCompleted(int chapterIndex) const {
    return (*fallCompletedChapters_)[chapterIndex];
}

void FailRecapModel::SetChapterFailCompleted(int chapterIndex) {
    fallCompletedChapters_->Set(chapterIndex, true);
}

bool FailRecapModel::IsFailCompletionBadgeClaimed(int chapterIndex) const {
    return (*failCompletionBadgeClaimedChapters_)[chapterIndex];
}

// Going through the completed flag keeps a badge from being claimed here for a chapter not marked
// as completed.
void FailRecapModel::SetFailCompletionBadgeClaimed(int chapterIndex) {
    SetChapterFailCompleted(chapterIndex);
    failCompletionBadgeClaimedChapters_->Set(chapterIndex, true);
}

}  // namespace game
