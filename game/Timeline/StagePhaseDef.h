#pragma once
// Names one phase of a story level: (stage index, phase type, success option type). A small value,
// copied, never shared.
#include <cstdint>
#include <functional>
#include <string>

#include "game/Timeline/StagePhaseInfo.h"
#include "game/Timeline/StagePhaseType.h"

namespace game {

struct StagePhaseDef {
    int32_t stageIndex = 0;
    StagePhaseType phaseType = StagePhaseType::StageIntro;
    // Primary for intro and fail phases and for every signal the level-state track raises.
    StagePhaseInfo::SuccessOptionType successType = StagePhaseInfo::SuccessOptionType::Primary;

    StagePhaseDef() = default;
    StagePhaseDef(int32_t stage, StagePhaseType phase,
                  StagePhaseInfo::SuccessOptionType success = StagePhaseInfo::SuccessOptionType::Primary)
        : stageIndex(stage), phaseType(phase), successType(success) {}

    bool operator==(const StagePhaseDef&) const = default;
    // ((stageIndex * 397) ^ phaseType) * 397 ^ successType, wrapping.
    uint32_t Hash() const;
    // "stageIndex: 2, phaseType: StageSuccess, successType: Primary"
    std::string ToString() const;
};

}  // namespace game

template <>
struct std::hash<game::StagePhaseDef> {
    size_t operator()(const game::StagePhaseDef& def) const noexcept { return def.Hash(); }
};
