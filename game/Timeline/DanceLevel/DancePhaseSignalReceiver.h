#pragma once
// The level template's receiver of the dance phase track: raises a phase's begin and end.
#include "game/Timeline/DanceLevel/DancePhaseBehavior.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace game {

class DancePhaseSignalReceiver : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DancePhaseSignalReceiver";

    engine::Event<DancePhaseDef> OnPhaseBegin;
    engine::Event<DancePhaseDef> OnPhaseEnd;

    void StartPhase(const DancePhaseBehavior& behavior) { OnPhaseBegin.Invoke(behavior.Def()); }
    void FinishPhase(const DancePhaseBehavior& behavior) { OnPhaseEnd.Invoke(behavior.Def()); }
};

}  // namespace game
