#pragma once
// The state of one run of a story level. A restart of the run carries the same record into the
// reloaded scene, so the maxima and the fake-premium flag describe the run with its restarts.
#include "game/Model/LevelRepoModel.h"

namespace game {

class GameplayLiveData {
public:
    GameplayLiveData(int levelIndex, LevelRepoModel::LevelInfo levelInfo);

    int LevelIndex() const { return levelIndex_; }
    const LevelRepoModel::LevelInfo& LevelInfo() const { return levelInfo_; }
    int CurrentStageIndex() const { return currentStageIndex_; }
    int MaxCompletedIntroIndex() const { return maxCompletedIntroIndex_; }
    int MaxSeenChoiceIndex() const { return maxSeenChoiceIndex_; }
    bool WasFakePremiumChoiceSelected() const { return wasFakePremiumChoiceSelected_; }

    void SetCurrentStageIndex(int stageIndex) { currentStageIndex_ = stageIndex; }
    // The two maxima only ever rise.
    void SetMaxCompletedIntroIndex(int stageIndex);
    void SetMaxSeenChoiceIndex(int stageIndex);
    // Never cleared for the rest of the run.
    void SetFakePremiumChoiceSelected() { wasFakePremiumChoiceSelected_ = true; }

private:
    int levelIndex_;
    LevelRepoModel::LevelInfo levelInfo_;
    int currentStageIndex_ = 0;
    int maxCompletedIntroIndex_ = -1;
    int maxSeenChoiceIndex_ = -1;
    bool wasFakePremiumChoiceSelected_ = false;
};

}  // namespace game
