/*
 * Names the pass states for text output; a value outside the enumeration gives "Unknown" instead
 * of an error.
 */
#include "game/Common/Levels/StagePassState.h"

namespace game {

const char* ToString(StagePassState state) {
    switch (state) {
        case StagePassState::WaitingForDecision:
            return "WaitingForDecision";
        case StagePassState::Passed:
            return "Passed";
        case StagePassState::Failed:
            return "Failed";
    }
    return "Unknown";
}

}  // namespace game
