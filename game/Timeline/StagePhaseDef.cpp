/*
 * Hashes a phase's three parts and prints them.
 */
#include "game/Timeline/StagePhaseDef.h"

#include <fmt/format.h>

namespace game {

uint32_t StagePhaseDef::Hash() const {
    // Unsigned arithmetic makes overflow wrap. Stage 2, StageSuccess, Primary: 794, then 792, then
    // 314424.
    uint32_t h = static_cast<uint32_t>(stageIndex) * 397u;
    h ^= static_cast<uint32_t>(phaseType);
    h *= 397u;
    return h ^ static_cast<uint32_t>(successType);
}

std::string StagePhaseDef::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}", "stageIndex", stageIndex, "phaseType",
                       game::ToString(phaseType), "successType", game::ToString(successType));
}

}  // namespace game
