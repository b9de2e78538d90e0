#pragma once
// One stage of a level: its intro, its success phases in registry order and its optional fail.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/Timeline/StagePhaseInfo.h"

namespace game {

class LevelStageInfo {
public:
    int32_t stageIndex = 0;
    std::shared_ptr<const StagePhaseInfo> introPhase;
    std::vector<std::shared_ptr<const StagePhaseInfo>> winPhases;
    std::shared_ptr<const StagePhaseInfo> failPhase;  // null: the stage cannot be failed

    // The first win phase of that type; null when none.
    const StagePhaseInfo* TryFindWinPhase(StagePhaseInfo::SuccessOptionType successType) const;
    // A stage whose win is a drag-item puzzle.
    bool IsDragItemGameStage() const;
};

}  // namespace game
