#pragma once
// The record of one run of a dance level: which level, which stage plays, whether the player was
// revived. A revive keeps it; it dies with the scene unless carried into a reloaded one.
#include "game/Model/LevelRepoModel.h"

namespace game {

class DanceGameLiveData {
public:
    DanceGameLiveData(int levelIndex, LevelRepoModel::LevelInfo levelInfo)
        : levelIndex(levelIndex), levelInfo(std::move(levelInfo)) {}

    int levelIndex;
    LevelRepoModel::LevelInfo levelInfo;
    // The stage count during the outro and after completion.
    int stageIndex = 0;
    // Set by the first revive and kept for the rest of the scene.
    bool wasUserRevived = false;

    // The global stage number that numbers the level events of analytics and gates ads.
    int EvalStageGlobalTrackingNumber(int localStageIndex) const {
        return localStageIndex + levelInfo.globalStartStageIndex + 1;
    }
    int StageCount() const {
        return levelInfo.levelRef ? static_cast<int>(levelInfo.levelRef->Stages().size()) : 0;
    }
};

}  // namespace game
