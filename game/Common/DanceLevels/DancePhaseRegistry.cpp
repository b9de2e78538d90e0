/*
 * Resolves a phase definition to its stored phase, throwing rather than returning a default when
 * nothing matches.
 */
#include "game/Common/DanceLevels/DancePhaseRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/engine/Errors.h"

namespace game {

const DancePhaseRegistry::Phase& DancePhaseRegistry::FindPhaseOrThrow(DancePhaseDef def) const {
    switch (def.phaseType) {
        case DancePhaseType::StageIntro:
            return FindStageOrThrow(def.stageIndex).intro;
        case DancePhaseType::StageDuel:
            return FindStageOrThrow(def.stageIndex).duel;
        case DancePhaseType::OutroWin:
            // The outro is shared by the whole level, so the stage index is ignored here.
            return outro;
    }
    throw engine::ArgumentOutOfRangeException(
        fmt::format("Unexpected phase type: {0}", ToString(def.phaseType)));
}

const DancePhaseRegistry::Stage& DancePhaseRegistry::FindStageOrThrow(int stageIndex) const {
    // Matches the index stored in the stage, not its position in the list; with duplicates the
    // first wins.
    for (const Stage& s : stages)
        if (s.stageIndex == stageIndex) return s;
    throw std::runtime_error(fmt::format("Cannot find stage with index: {0}", stageIndex));
}

}  // namespace game
