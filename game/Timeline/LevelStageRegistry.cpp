/*
 * Resolves a phase definition to a stored phase: the index picks the stage, the phase type picks
 * the slot, and wins are further chosen by success type. A miss at any step throws, so callers
 * need no null check.
 */
#include "game/Timeline/LevelStageRegistry.h"

#include <fmt/format.h>

#include "platform/engine/Errors.h"

namespace game {

const StagePhaseInfo& LevelStageRegistry::FindStagePhaseInfo(const StagePhaseDef& def) const {
    // With 3 stages, index 3 is rejected here and -1 by the next check, before the cast to size_t
    // could turn it into a huge position.
    if (def.stageIndex >= static_cast<int32_t>(stages_.size()))
        throw engine::IndexOutOfRangeException(
            fmt::format("There's no stage with index {0}", def.stageIndex));
    if (def.stageIndex < 0) throw engine::ArgumentOutOfRangeException("index");
    const LevelStageInfo& stage = stages_[static_cast<size_t>(def.stageIndex)];
    const StagePhaseInfo* found = nullptr;
    switch (def.phaseType) {
        case StagePhaseType::StageIntro:
            found = stage.introPhase.get();
            break;
        case StagePhaseType::StageFail:
            found = stage.failPhase.get();
            break;
        case StagePhaseType::StageSuccess:
            found = stage.TryFindWinPhase(def.successType);
            break;
        default:
            throw engine::ArgumentOutOfRangeException(
                "phaseType", fmt::format("Actual value was {0}.", static_cast<int>(def.phaseType)));
    }
    // Null here means the stage lacks that phase, such as a stage that cannot be failed.
    if (!found)
        throw engine::ArgumentOutOfRangeException(fmt::format("There's no {0} in the stage with index {1}",
                                                              ToString(def.phaseType), def.stageIndex));
    return *found;
}

}  // namespace game
