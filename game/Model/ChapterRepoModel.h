#pragma once
// The four chapters of the chapter map, each a set of level indices; fixed in code.
#include <string>
#include <vector>

#include "game/Model/LevelRepoModel.h"
#include "game/Model/Levels/LevelTheme.h"

namespace game {

class GameData;

class ChapterRepoModel {
public:
    struct ChapterInfo {
        std::string title;
        int chapterIndex = 0;
        LevelTheme levelTheme = LevelTheme::NewYork;
        std::vector<int> levelIndices;
    };

    ChapterRepoModel(LevelRepoModel& levelRepo, GameData& gameData);

    int ChapterCount() const { return static_cast<int>(chapters_.size()); }
    const ChapterInfo& GetChapter(int chapterIndex) const;
    // The chapter's levels in ascending level order (the chapter's list is sorted in place).
    std::vector<LevelRepoModel::LevelInfo> CollectChapterLevels(int chapterIndex);
    void ValidateChapterIndex(int chapterIndex) const;
    int ClampChapterIndex(int chapterIndex) const;

private:
    LevelRepoModel& levelRepo_;
    GameData& gameData_;  // held for the chapter map's sake, not read here
    std::vector<ChapterInfo> chapters_;
};

}  // namespace game
