/*
 * Moves the current stage index within the registry's stages and sets the pass state back to
 * waiting on each accepted move. A refused move changes neither. The registry is held by pointer
 * and not owned, so it must outlive this object.
 */
#include "game/Common/Levels/LevelProgress.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"

namespace game {

void LevelProgress::Reset() {
    currentStageIndex_ = 0;
    stagePassState_ = StagePassState::WaitingForDecision;
}

const LevelStageInfo& LevelProgress::CurrentStageInfo() const {
    // The checked access throws when the registry has no stages, as index 0 is then already out of
    // range.
    return levelStageRegistry_->Stages().at(static_cast<size_t>(currentStageIndex_));
}

void LevelProgress::IncrementCurrentStage() {
    // With 3 stages, index 2 is the last: 2 + 1 >= 3, so the move is refused.
    if (currentStageIndex_ + 1 >= StageCount()) {
        engine::Debug::LogError("Trying to increment currentStage while it is the last one");
        return;
    }
    ++currentStageIndex_;
    stagePassState_ = StagePassState::WaitingForDecision;
}

void LevelProgress::DecrementCurrentStage() {
    if (currentStageIndex_ == 0) {
        engine::Debug::LogError("Trying to decrement currentStage while it is the first one");
        return;
    }
    --currentStageIndex_;
    stagePassState_ = StagePassState::WaitingForDecision;
}

void LevelProgress::ForceSetCurrentStage(int32_t stageIndex) {
    if (stageIndex < 0 || stageIndex >= StageCount()) throw engine::ArgumentOutOfRangeException("stageIndex");
    currentStageIndex_ = stageIndex;
    stagePassState_ = StagePassState::WaitingForDecision;
}

}  // namespace game
