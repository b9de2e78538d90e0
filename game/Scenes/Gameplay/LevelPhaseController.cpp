/*
 * Keeps at most one current phase and checks each start, reveal and finish from the director
 * against it, throwing std::runtime_error when the order is broken. A start fills the current
 * phase and a finish clears it, so phases cannot overlap. The very first start must be an intro
 * and raises no event.
 */
#include "game/Scenes/Gameplay/LevelPhaseController.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

LevelPhaseController::LevelPhaseController(LevelPlaybackDirector& playbackDirector) {
    startedSubscription_ =
        playbackDirector.onPhaseStarted.Subscribe([this](const StagePhaseDef& d) { StartPhase(d); });
    finishedSubscription_ =
        playbackDirector.onPhaseFinished.Subscribe([this](const StagePhaseDef& d) { FinishPhase(d); });
    revealSubscription_ =
        playbackDirector.onPhaseTypeReveal.Subscribe([this](const StagePhaseDef& d) { RevealPhaseType(d); });
}

void LevelPhaseController::IgnoreCurrentStateFinishIfExist() {
    // The flag lives in the current state, so it mutes one finish only; the next start stores a
    // fresh state with the flag off.
    if (currentState_) currentState_->ignoreStateFinish = true;
}

void LevelPhaseController::StartPhase(const StagePhaseDef& def) {
    if (!isLevelStarted_) {
        if (def.phaseType != StagePhaseType::StageIntro)
            throw std::runtime_error("Level must start from StageStart state");
        currentState_ = StateData{StagePhaseType::StageIntro, false};
        isLevelStarted_ = true;
        return;
    }
    if (currentState_)
        throw std::runtime_error("Invalid state started call, current state has not finished yet");
    if (def.phaseType == StagePhaseType::StageIntro)
        OnStageIntroStarted.Invoke(def);
    else
        OnStageResolutionPhaseFinished.Invoke(def);
    // Stored after the event, so handlers of the start events still see an empty CurrentState().
    currentState_ = StateData{def.phaseType, false};
}

void LevelPhaseController::CheckCurrent(const StagePhaseDef& def) const {
    if (!isLevelStarted_) throw std::runtime_error("Level hasn't started yet");
    if (!currentState_) throw std::runtime_error("Invalid state finished call, state has not started yet");
    if (currentState_->state != def.phaseType)
        throw std::runtime_error(
            fmt::format("Invalid state finished call, state started as {0} but finished as {1}",
                        ToString(currentState_->state), ToString(def.phaseType)));
}

void LevelPhaseController::FinishPhase(const StagePhaseDef& def) {
    CheckCurrent(def);
    // Copied before the reset discards it. The state is cleared before any event is raised, so a
    // handler may already start the next phase.
    const bool ignored = currentState_->ignoreStateFinish;
    currentState_.reset();
    if (ignored) return;
    switch (def.phaseType) {
        case StagePhaseType::StageSuccess:
            OnStageSucceeded.Invoke(def);
            break;
        case StagePhaseType::StageFail:
            OnStageFailed.Invoke(def);
            break;
        case StagePhaseType::StageIntro:
            OnStageIntroFinished.Invoke(def);
            break;
    }
}

// The phase must be running, and it stays current. An intro passes the check but raises nothing.
void LevelPhaseController::RevealPhaseType(const StagePhaseDef& def) {
    CheckCurrent(def);
    if (def.phaseType != StagePhaseType::StageIntro) OnRevealStageType.Invoke(def);
}

}  // namespace game
