#pragma once
// The stages and phases of one level, built once from its timeline and then only read.
#include <vector>

#include "game/Timeline/LevelStageInfo.h"
#include "game/Timeline/StagePhaseDef.h"

namespace game {

class LevelStageRegistry {
public:
    LevelStageRegistry() = default;
    explicit LevelStageRegistry(std::vector<LevelStageInfo> stages) : stages_(std::move(stages)) {}

    // Position equals stage index.
    const std::vector<LevelStageInfo>& Stages() const { return stages_; }

    // Both raise for a stage or phase the level does not have; neither returns none.
    const StagePhaseInfo& FindStagePhaseInfo(const StagePhaseDef& def) const;
    const StagePhaseInfo& FindStagePhaseInfoOrThrow(const StagePhaseDef& def) const {
        return FindStagePhaseInfo(def);
    }

private:
    std::vector<LevelStageInfo> stages_;
};

}  // namespace game
