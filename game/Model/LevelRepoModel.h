#pragma once
// The run-time list of levels every other part indexes by a 0-based level index: the level order
// (remote or built in), global stage numbering, and the levels and stages the remote
// configuration switches off. Fixed once built.
#include <memory>
#include <string>
#include <vector>

#include "game/Model/Levels/LevelAssetRef.h"
#include "game/Model/Levels/LevelSequence.h"
#include "platform/engine/Object.h"

namespace game {

class BuildLevelIndex;
class BuildDanceLevelIndex;
class GameConfig;

class LevelRepoModel {
public:
    struct LevelInfo {
        engine::Ref<LevelAssetRef> levelRef;
        int globalLevelIndex = 0;
        // Stages of every earlier level, disabled ones included.
        int globalStartStageIndex = 0;
        // The level's own stage indices switched off, ascending, each once.
        std::vector<int> disabledStageIndices;
        bool isDisabled = false;
        // The next level in the list is played by the other character.
        bool hasCharacterSwitch = false;
    };

    LevelRepoModel(BuildLevelIndex& buildLevelIndex, BuildDanceLevelIndex& buildDanceLevelIndex,
                   LevelSequence& defaultLevelSequence);
    LevelRepoModel(BuildLevelIndex& buildLevelIndex, BuildDanceLevelIndex& buildDanceLevelIndex,
                   LevelSequence& defaultLevelSequence, const GameConfig& config);

    const std::vector<LevelInfo>& Levels() const { return levels_; }
    int LevelCount() const { return static_cast<int>(levels_.size()); }
    LevelInfo GetLevel(int levelIndex) const;
    void ValidateLevelIndex(int levelIndex) const;
    // -1 when there is no later (earlier) level that is not disabled.
    int GetNextLevelIndex(int currLevelIndex) const;
    int GetPrevLevelIndex(int currLevelIndex) const;
    int GetStartingLevelIndex() const;
    int GetFinalLevelIndex() const;
    // Indices past the end count as final too.
    bool IsFinalLevelIndex(int levelIndex) const;
    int TryFindLevelIndexById(const std::string& levelId) const;
    int ClampLevelIndex(int levelIndex) const;

private:
    // Null when the remote order names a level no index holds.
    static std::unique_ptr<LevelSequence> TryResolveOverride(BuildLevelIndex& buildLevelIndex,
                                                             BuildDanceLevelIndex& buildDanceLevelIndex,
                                                             const std::vector<std::string>& levelIds);
    static std::vector<LevelInfo> BuildLevels(const LevelSequence& sequence,
                                              const std::vector<std::string>& disabledLevels,
                                              const std::vector<int>& disabledGlobalStages);
    static bool AnyPlayable(const std::vector<LevelInfo>& levels);

    std::unique_ptr<LevelSequence> overrideSequence_;  // the remote order, when it applies
    std::vector<LevelInfo> levels_;
};

}  // namespace game
