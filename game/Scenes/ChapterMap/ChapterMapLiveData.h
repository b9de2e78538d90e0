#pragma once
// The chapter one visit of the chapter map shows.
#include "game/Model/ChapterRepoModel.h"

namespace game {

struct ChapterMapLiveData {
    int chapterIndex = 0;
    ChapterRepoModel::ChapterInfo chapterData;
};

}  // namespace game
