/*
 * Finds a stage's win phase by success type with a linear scan; the drag-item test is that same
 * lookup checked for null.
 */
#include "game/Timeline/LevelStageInfo.h"

namespace game {

const StagePhaseInfo* LevelStageInfo::TryFindWinPhase(StagePhaseInfo::SuccessOptionType successType) const {
    for (auto& phase : winPhases)
        if (phase->successOptionType == successType) return phase.get();
    return nullptr;
}

bool LevelStageInfo::IsDragItemGameStage() const {
    return TryFindWinPhase(StagePhaseInfo::SuccessOptionType::DragItemGame) != nullptr;
}

}  // namespace game
