/*
 * Gives a phase key its text and hash forms and defines the sentinel that IsEmpty compares with.
 */
#include "game/Timeline/DanceLevel/DancePhaseDef.h"

#include <fmt/format.h>

namespace game {

// The negative index keeps it unequal to the stages the track numbers, which count from 0.
const DancePhaseDef DancePhaseDef::empty{DancePhaseType::StageIntro, -23};

std::string ToString(DancePhaseType type) {
    switch (type) {
        case DancePhaseType::StageIntro:
            return "StageIntro";
        case DancePhaseType::StageDuel:
            return "StageDuel";
        case DancePhaseType::OutroWin:
            return "OutroWin";
    }
    return std::to_string(static_cast<int>(type));
}

// Equal keys hash equally. StageDuel in stage 2 gives 10 * 397 = 3970, then 3970 ^ 2 = 3968.
std::size_t DancePhaseDef::Hash() const {
    return static_cast<std::size_t>(static_cast<unsigned>(stageIndex) ^
                                    (static_cast<unsigned>(phaseType) * 397u));
}

std::string DancePhaseDef::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "phaseType", game::ToString(phaseType), "stageIndex",
                       stageIndex);
}

}  // namespace game
