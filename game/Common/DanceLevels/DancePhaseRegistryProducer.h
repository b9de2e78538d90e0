#pragma once
// Reads the phase registry off a built timeline graph and checks it; broken content raises here,
// when the dance scene starts.
#include "game/Common/DanceLevels/DancePhaseRegistry.h"

namespace timeline {
class PlayableGraph;
}

namespace game {

class DancePhaseRegistryProducer {
public:
    static DancePhaseRegistry ProduceFromPlayableGraph(timeline::PlayableGraph& graph);
};

}  // namespace game
