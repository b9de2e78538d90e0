#pragma once
// The phase times of one dance timeline, built once when the dance scene starts.
#include <vector>

#include "game/Timeline/DanceLevel/DancePhaseDef.h"

namespace game {

class DancePhaseRegistry {
public:
    struct Phase {
        double startTime = 0;
        double endTime = 0;
        DancePhaseType phaseType = DancePhaseType::StageIntro;
        int stageIndex = -1;
        double Duration() const { return endTime - startTime; }
    };
    struct Stage {
        int stageIndex = -1;
        Phase intro;
        Phase duel;
        bool hasIntro = false;
        bool hasDuel = false;
    };

    Phase outro;
    bool hasOutro = false;
    // Sorted by stage index.
    std::vector<Stage> stages;

    // The outro whatever the stage index; a missing stage raises "Cannot find stage with index:
    // {0}", an unknown type the out-of-range error.
    const Phase& FindPhaseOrThrow(DancePhaseDef def) const;
    const Stage& FindStageOrThrow(int stageIndex) const;
};

}  // namespace game
