/*
 * Turns calls carrying a clip's data into events that carry only the stage index and phase type,
 * by way of one shared helper.
 */
#include "game/Timeline/LevelStateSignalReceiver.h"

#include "game/Timeline/StageStateBehavior.h"

namespace game {

namespace {
void Raise(const engine::Event<const StagePhaseDef&>& event, const StageStateBehavior& data) {
    // With no listeners, the phase value isn't even built.
    if (event.Count() == 0) return;
    event.Invoke(StagePhaseDef(data.stageIndex, data.phaseType));
}
}  // namespace

void LevelStateSignalReceiver::StartStage(const StageStateBehavior& data) {
    Raise(OnStateStarted, data);
}
void LevelStateSignalReceiver::FinishStage(const StageStateBehavior& data) {
    Raise(OnStateFinished, data);
}
void LevelStateSignalReceiver::RevealStageType(const StageStateBehavior& data) {
    Raise(OnStateTypeReveal, data);
}

}  // namespace game
