#pragma once
// The data of one dance phase clip. The track writes each clip's times and stage index into the
// clip's template when the graph is built, so every clip playable carries them.
#include "game/Timeline/DanceLevel/DancePhaseDef.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace engine {
class Fields;
}

namespace game {

class DancePhaseBehavior : public timeline::PlayableBehaviour {
public:
    DancePhaseType phaseType = DancePhaseType::StageIntro;
    double timeStart = 0;
    double timeEnd = 0;
    int stageIndex = -1;

    DancePhaseDef Def() const { return {phaseType, stageIndex}; }
    void Serialize(engine::Fields& f);
};

}  // namespace game
