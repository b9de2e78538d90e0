/*
 * Builds the level list once, in the constructor, and answers index queries over it afterwards.
 * The constructor picks the remote order if all its ids resolve, otherwise the default one, and
 * BuildLevels turns that order into LevelInfo entries with stage offsets and disabled marks. If
 * remote settings leave nothing playable, it rebuilds with fewer of them. Disabled levels keep
 * their place in the list, so indices do not shift; the next, previous, starting and final queries
 * step over them.
 */
#include "game/Model/LevelRepoModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "game/Config/GameConfigWrapper.h"
#include "game/Model/DanceLevels/BuildDanceLevelIndex.h"
#include "game/Model/Levels/BuildLevelIndex.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"

namespace game {

LevelRepoModel::LevelRepoModel(BuildLevelIndex& buildLevelIndex, BuildDanceLevelIndex& buildDanceLevelIndex,
                               LevelSequence& defaultLevelSequence)
    : LevelRepoModel(buildLevelIndex, buildDanceLevelIndex, defaultLevelSequence,
                     GameConfigWrapper::GetConfig()) {}

LevelRepoModel::LevelRepoModel(BuildLevelIndex& buildLevelIndex, BuildDanceLevelIndex& buildDanceLevelIndex,
                               LevelSequence& defaultLevelSequence, const GameConfig& config) {
    // Checked even when a remote order is about to replace it, because it is the order every
    // fallback ends in.
    LevelSequence::ValidateLevelSequence(defaultLevelSequence.Levels());
    const LevelSequence* sequence = &defaultLevelSequence;
    // Records whether remote settings influenced the list. Without any, rebuilding would give the
    // same result, so the fallback below is skipped.
    bool remoteShaped = !config.disabledLevels.empty() || !config.disabledGlobalStages.empty();
    bool useDisables = remoteShaped;
    if (!config.levelSequenceOverride.empty()) {
        overrideSequence_ =
            TryResolveOverride(buildLevelIndex, buildDanceLevelIndex, config.levelSequenceOverride);
        if (overrideSequence_) {
            sequence = overrideSequence_.get();
            remoteShaped = true;
        } else {
            // The disabled stage numbers count stages of the remote order: over another order they
            // would switch off stages of other levels, so they go with it.
            useDisables = remoteShaped = false;
        }
    }
    static const std::vector<std::string> noLevels;
    static const std::vector<int> noStages;
    levels_ = BuildLevels(*sequence, useDisables ? config.disabledLevels : noLevels,
                          useDisables ? config.disabledGlobalStages : noStages);
    // Falls back in two steps: first the remote order without its disables, then the default order
    // without any. The second step is reached when there is no remote order, or when even its bare
    // list has nothing playable, as with levels that hold no stages.
    if (!remoteShaped || AnyPlayable(levels_)) {
        // Nothing remote to undo.
    } else if (auto bare = BuildLevels(*sequence, noLevels, noStages);
               overrideSequence_ && AnyPlayable(bare)) {
        // A value out of range must not keep the game from starting; the remote order itself
        // plays, only what it switches off is given up.
        engine::Debug::LogError(
            "Remote config leaves no playable level; the remote disabled levels and stages are ignored.");
        levels_ = std::move(bare);
    } else {
        engine::Debug::LogError(
            "Remote config leaves no playable level; the default level sequence is used.");
        overrideSequence_.reset();
        // The pointer still refers to the override just destroyed and must be moved to the default
        // before it is used again.
        sequence = &defaultLevelSequence;
        levels_ = BuildLevels(*sequence, noLevels, noStages);
    }
    if (overrideSequence_) engine::Debug::Log("Level sequence is overriden by remote config.");
    engine::Debug::Log("Runtime level sequence:\n" + sequence->EvalLevelListString());
    for (auto& level : levels_)
        if (level.isDisabled)
            engine::Debug::Log(fmt::format("Level \"{}\" is disabled.", level.levelRef->uniqueId));
}

// Looks each id up in the regular index first, so that one wins if both indices hold the id. An id
// listed twice is kept twice.
std::unique_ptr<LevelSequence> LevelRepoModel::TryResolveOverride(BuildLevelIndex& buildLevelIndex,
                                                                  BuildDanceLevelIndex& buildDanceLevelIndex,
                                                                  const std::vector<std::string>& levelIds) {
    std::vector<engine::Ref<LevelAssetRef>> levels;
    levels.reserve(levelIds.size());
    for (auto& id : levelIds) {
        LevelAssetRef* level = buildLevelIndex.TryFindLevel(id);
        if (!level) level = buildDanceLevelIndex.TryFindLevel(id);
        if (!level) {
            // One unknown id makes the whole remote order untrustworthy.
            engine::Debug::LogError(fmt::format("Cannot find level with ID: \"{}\"", id));
            return nullptr;
        }
        levels.emplace_back(level);
    }
    auto sequence = std::make_unique<LevelSequence>();
    sequence->SetName("RuntimeLevelSequence");
    sequence->SetLevels(std::move(levels));
    return sequence;
}

// Maps global stage numbers to levels by a running stage total. With levels of 3, 2 and 4 stages
// and disabled numbers 4, 5 and 4, the sorted indices are 3 and 4. The second level starts at 3,
// so its own stages 0 and 1 are off and the whole level is disabled; the third starts at 5 and is
// untouched.
std::vector<LevelRepoModel::LevelInfo> LevelRepoModel::BuildLevels(
    const LevelSequence& sequence, const std::vector<std::string>& disabledLevels,
    const std::vector<int>& disabledGlobalStages) {
    const std::unordered_set<std::string> disabledIds(disabledLevels.begin(), disabledLevels.end());
    // 1-based numbers to 0-based global indices; a number listed twice still disables one stage.
    std::vector<int> disabledStages;
    disabledStages.reserve(disabledGlobalStages.size());
    for (int number : disabledGlobalStages) disabledStages.push_back(number - 1);
    // Sorting serves both unique, which drops only adjacent repeats, and the lower_bound search
    // below. A repeat left in would inflate the count that decides whether a level is disabled.
    std::sort(disabledStages.begin(), disabledStages.end());
    disabledStages.erase(std::unique(disabledStages.begin(), disabledStages.end()), disabledStages.end());

    const auto& refs = sequence.Levels();
    std::vector<LevelInfo> out;
    out.reserve(refs.size());
    int stageTotal = 0;
    for (size_t i = 0; i < refs.size(); ++i) {
        LevelAssetRef* level = refs[i].Get();
        const int stageCount = static_cast<int>(level->stages.size());
        LevelInfo info;
        info.levelRef = level;
        info.globalLevelIndex = static_cast<int>(i);
        info.globalStartStageIndex = stageTotal;
        // Starts at the first disabled index not before this level. Index -1, from a number of 0,
        // lies before every level and has no effect; indices past the last stage are never
        // reached.
        auto from = std::lower_bound(disabledStages.begin(), disabledStages.end(), stageTotal);
        for (auto it = from; it != disabledStages.end() && *it < stageTotal + stageCount; ++it)
            info.disabledStageIndices.push_back(*it - stageTotal);
        // A level without stages counts as disabled too, since 0 >= 0 holds.
        info.isDisabled = disabledIds.count(level->uniqueId) != 0 ||
                          static_cast<int>(info.disabledStageIndices.size()) >= stageCount;
        // Compares with the direct neighbour in the list, even if that one is disabled; the last
        // level has none and gets false.
        info.hasCharacterSwitch =
            i + 1 < refs.size() && refs[i + 1]->mainCharacter.Get() != level->mainCharacter.Get();
        out.push_back(std::move(info));
        // Disabled levels advance the total as well, so switching one off does not renumber the
        // stages after it.
        stageTotal += stageCount;
    }
    return out;
}

bool LevelRepoModel::AnyPlayable(const std::vector<LevelInfo>& levels) {
    return std::any_of(levels.begin(), levels.end(), [](const LevelInfo& l) { return !l.isDisabled; });
}

// Returns a copy, including the list of disabled stages; Levels() gives access without copying.
LevelRepoModel::LevelInfo LevelRepoModel::GetLevel(int levelIndex) const {
    ValidateLevelIndex(levelIndex);
    return levels_[static_cast<size_t>(levelIndex)];
}

void LevelRepoModel::ValidateLevelIndex(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= LevelCount())
        throw engine::IndexOutOfRangeException(fmt::format("Invalid level index: {}", levelIndex));
}

// The starting index must itself be valid, so the -1 returned at the end of the list cannot be
// passed back in: it raises.
int LevelRepoModel::GetNextLevelIndex(int currLevelIndex) const {
    ValidateLevelIndex(currLevelIndex);
    for (int i = currLevelIndex + 1; i < LevelCount(); ++i)
        if (!levels_[static_cast<size_t>(i)].isDisabled) return i;
    return -1;
}

int LevelRepoModel::GetPrevLevelIndex(int currLevelIndex) const {
    ValidateLevelIndex(currLevelIndex);
    for (int i = currLevelIndex - 1; i >= 0; --i)
        if (!levels_[static_cast<size_t>(i)].isDisabled) return i;
    return -1;
}

int LevelRepoModel::GetStartingLevelIndex() const {
    for (int i = 0; i < LevelCount(); ++i)
        if (!levels_[static_cast<size_t>(i)].isDisabled) return i;
    throw engine::InvalidOperationException("There are no playable (non-disabled) levels.");
}

// Searches from the end, so disabled levels at the tail are passed over: with levels 0 to 9 and
// the last two disabled, the result is 7.
int LevelRepoModel::GetFinalLevelIndex() const {
    for (int i = LevelCount() - 1; i >= 0; --i)
        if (!levels_[static_cast<size_t>(i)].isDisabled) return i;
    throw engine::InvalidOperationException("There are no playable (non-disabled) levels.");
}

// Disabled levels behind the last playable one count as final as well.
bool LevelRepoModel::IsFinalLevelIndex(int levelIndex) const {
    return levelIndex >= GetFinalLevelIndex();
}

// The first match wins if an order lists an id twice, and disabled levels are found too.
int LevelRepoModel::TryFindLevelIndexById(const std::string& levelId) const {
    for (auto& level : levels_)
        if (level.levelRef->uniqueId == levelId) return level.globalLevelIndex;
    return -1;
}

int LevelRepoModel::ClampLevelIndex(int levelIndex) const {
    // Lower bound first, as the engine's clamp does: an empty list gives -1 for any index >= 0.
    if (levelIndex < 0) return 0;
    // The result may be a disabled level; skipping those is left to the caller, as GameData does
    // when resolving an index.
    return std::min(levelIndex, LevelCount() - 1);
}

}  // namespace game
