/*
 * Gives phase types their enumerator names as text, as used when a StagePhaseDef is printed.
 */
#include "game/Timeline/StagePhaseType.h"

namespace game {

const char* ToString(StagePhaseType type) {
    switch (type) {
        case StagePhaseType::StageIntro:
            return "StageIntro";
        case StagePhaseType::StageFail:
            return "StageFail";
        case StagePhaseType::StageSuccess:
            return "StageSuccess";
    }
    // Only a value outside the enum gets here.
    return "Unknown";
}

}  // namespace game
