/*
 * Turns evaluation types into text; a value outside the enum yields "Evaluate".
 */
#include "platform/timeline/PlayableBehaviour.h"

namespace timeline {

const char* ToString(EvaluationType t) {
    switch (t) {
        case EvaluationType::Evaluate:
            return "Evaluate";
        case EvaluationType::Playback:
            return "Playback";
    }
    return "Evaluate";
}

}  // namespace timeline
