/*
 * Keeps a run's two stage maxima from falling: std::max ignores a lower index, so replaying stage
 * 0 after reaching stage 3 still leaves 3 stored.
 */
#include "game/Scenes/Gameplay/GameplayLiveData.h"

#include <algorithm>
#include <utility>

namespace game {

GameplayLiveData::GameplayLiveData(int levelIndex, LevelRepoModel::LevelInfo levelInfo)
    : levelIndex_(levelIndex), levelInfo_(std::move(levelInfo)) {}

void GameplayLiveData::SetMaxCompletedIntroIndex(int stageIndex) {
    maxCompletedIntroIndex_ = std::max(maxCompletedIntroIndex_, stageIndex);
}

void GameplayLiveData::SetMaxSeenChoiceIndex(int stageIndex) {
    maxSeenChoiceIndex_ = std::max(maxSeenChoiceIndex_, stageIndex);
}

}  // namespace game
