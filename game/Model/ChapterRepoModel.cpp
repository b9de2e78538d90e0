/*
 * Builds a fixed table of chapters and resolves a chapter index to its entry or to the level
 * records behind it. Lookups go through one bounds check that throws before the table is touched,
 * while clamping is the non-throwing alternative. Level data stays in the level repository and is
 * fetched by index on each request.
 */
#include "game/Model/ChapterRepoModel.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/Errors.h"

namespace game {

namespace {
std::vector<int> FirstTenLevels() {
    std::vector<int> indices(10);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}
}  // namespace

ChapterRepoModel::ChapterRepoModel(LevelRepoModel& levelRepo, GameData& gameData)
    : levelRepo_(levelRepo), gameData_(gameData) {
    chapters_ = {
        {"New York", 0, LevelTheme::NewYork, FirstTenLevels()},
        {"Tokyo", 1, LevelTheme::Tokyo, FirstTenLevels()},
        {"Paris", 2, LevelTheme::Paris, FirstTenLevels()},
        {"Rio de Janeiro", 3, LevelTheme::RioDeJaneiro, FirstTenLevels()},
    };
    (void)gameData_;
}

const ChapterRepoModel::ChapterInfo& ChapterRepoModel::GetChapter(int chapterIndex) const {
    ValidateChapterIndex(chapterIndex);
    return chapters_[static_cast<size_t>(chapterIndex)];
}

// Not const because the sort reorders the stored list itself, so references from GetChapter see
// the new order too.
std::vector<LevelRepoModel::LevelInfo> ChapterRepoModel::CollectChapterLevels(int chapterIndex) {
    ValidateChapterIndex(chapterIndex);
    auto& indices = chapters_[static_cast<size_t>(chapterIndex)].levelIndices;
    std::sort(indices.begin(), indices.end());
    std::vector<LevelRepoModel::LevelInfo> out;
    out.reserve(indices.size());
    for (int index : indices) out.push_back(levelRepo_.GetLevel(index));
    return out;
}

void ChapterRepoModel::ValidateChapterIndex(int chapterIndex) const {
    if (chapterIndex < 0 || chapterIndex >= ChapterCount())
        throw engine::IndexOutOfRangeException("Invalid chapter index: " + std::to_string(chapterIndex));
}

int ChapterRepoModel::ClampChapterIndex(int chapterIndex) const {
    // With four chapters the range is 0 to 3, so -2 becomes 0 and 7 becomes 3.
    return std::clamp(chapterIndex, 0, ChapterCount() - 1);
}

}  // namespace game
