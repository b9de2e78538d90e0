#pragma once
// Receives the level-state track's signals on the level template and raises them as events.
#include "game/Timeline/StagePhaseDef.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace game {

class StageStateBehavior;

class LevelStateSignalReceiver : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "LevelStateSignalReceiver";

    engine::Event<const StagePhaseDef&> OnStateStarted;
    engine::Event<const StagePhaseDef&> OnStateFinished;
    engine::Event<const StagePhaseDef&> OnStateTypeReveal;

    void StartStage(const StageStateBehavior& data);
    void FinishStage(const StageStateBehavior& data);
    void RevealStageType(const StageStateBehavior& data);
};

}  // namespace game
