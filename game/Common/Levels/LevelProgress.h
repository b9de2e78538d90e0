#pragma once
// The stage cursor of the level being played. Every change of the current stage puts the pass
// state back to WaitingForDecision.
#include <cstdint>

#include "game/Common/Levels/StagePassState.h"
#include "game/Timeline/LevelStageRegistry.h"

namespace game {

class LevelProgress {
public:
    explicit LevelProgress(const game::LevelStageRegistry& registry) : levelStageRegistry_(&registry) {}

    void Reset();
    const game::LevelStageRegistry& LevelStageRegistry() const { return *levelStageRegistry_; }
    int32_t CurrentStageIndex() const { return currentStageIndex_; }
    const LevelStageInfo& CurrentStageInfo() const;
    StagePassState GetCurrentStagePassState() const { return stagePassState_; }
    void SetCurrentStagePassState(StagePassState state) { stagePassState_ = state; }
    // At the last stage only logs an error.
    void IncrementCurrentStage();
    // At the first stage only logs an error.
    void DecrementCurrentStage();
    // Out of the level's stages raises the out-of-range error for "stageIndex".
    void ForceSetCurrentStage(int32_t stageIndex);

private:
    int32_t StageCount() const { return static_cast<int32_t>(levelStageRegistry_->Stages().size()); }

    const game::LevelStageRegistry* levelStageRegistry_;
    int32_t currentStageIndex_ = 0;
    StagePassState stagePassState_ = StagePassState::WaitingForDecision;
};

}  // namespace game
