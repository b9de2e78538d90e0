/*
 * Each evaluation of the mixer either looks for a phase to start or follows the one already
 * running, and passes each change to a signal receiver found through the track binding. The
 * current behaviour, its input index and the revealed flag describe one phase and are reset
 * together. A graph stop finishes a phase that is still running.
 */
#include "game/Timeline/StageStateMixerBehaviour.h"

#include "game/Timeline/LevelStateSignalReceiver.h"
#include "game/Timeline/StageStateBehavior.h"
#include "game/Timeline/TrackBinding.h"
#include "platform/engine/Math.h"
#include "platform/timeline/Playable.h"

namespace game {

LevelStateSignalReceiver* StageStateMixerBehaviour::ObtainSignalReceiver(engine::Object* playerData) {
    // Only a successful lookup is remembered, so a binding without a receiver is searched again in
    // the next evaluation.
    if (!hasReceiver_) {
        auto* receiver = BoundComponent<LevelStateSignalReceiver>(playerData);
        signalReceiver_ = receiver;
        hasReceiver_ = receiver != nullptr;
    }
    return signalReceiver_.Get();
}

void StageStateMixerBehaviour::ClearCurrent() {
    currentStateData_ = nullptr;
    stateDataIndex_ = -1;
    isStageTypeRevealed_ = false;
}

void StageStateMixerBehaviour::ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                                            engine::Object* playerData) {
    if (!info.isPlayMode) return;
    const int inputCount = playable.GetInputCount();
    if (inputCount == 0) return;
    LevelStateSignalReceiver* receiver = ObtainSignalReceiver(playerData);

    if (!currentStateData_) {
        for (int i = 0; i < inputCount; ++i) {
            // The lowest input index with a positive weight wins when clips overlap.
            if (playable.GetInputWeight(i) <= 0) continue;
            currentStateData_ = playable.GetInput(i).GetBehaviour<StageStateBehavior>();
            stateDataIndex_ = i;
            isStageTypeRevealed_ = false;
            if (currentStateData_ && receiver) receiver->StartStage(*currentStateData_);
            return;
        }
        return;
    }

    const float weight = playable.GetInputWeight(stateDataIndex_);
    if (!isStageTypeRevealed_) {
        timeline::Playable& input = playable.GetInput(stateDataIndex_);
        const float duration = static_cast<float>(input.GetDuration());
        const float progress = engine::Mathf::Clamp01(static_cast<float>(input.GetTime()) / duration);
        // The comparison is strict: with a threshold of 0.5 and a duration of 4, time 2 gives 0.5
        // and reveals nothing, while time 3 gives 0.75 and reveals.
        if (currentStateData_->stageTypeRevealMinProgress < progress) {
            isStageTypeRevealed_ = true;
            if (receiver) receiver->RevealStageType(*currentStateData_);
        }
    }
    if (engine::Mathf::Approximately(weight, 0.f)) {
        // The pointer is saved because ClearCurrent nulls the field, and clearing first means the
        // receiver's handler already sees no current phase.
        StageStateBehavior* finished = currentStateData_;
        ClearCurrent();
        if (receiver) receiver->FinishStage(*finished);
    }
}

void StageStateMixerBehaviour::OnGraphStop(timeline::Playable&) {
    if (!currentStateData_ || !signalReceiver_) return;
    StageStateBehavior* finished = currentStateData_;
    ClearCurrent();
    signalReceiver_->FinishStage(*finished);
}

}  // namespace game
