/*
 * Follows input weights to keep one dance phase current and reports its begin and end to the bound
 * receiver. In one frame ProcessFrame either watches the current clip for its end or looks for the
 * next clip, not both. OnGraphStop closes a phase that is still open.
 */
#include "game/Timeline/DanceLevel/DancePhaseMixerBehavior.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/timeline/Playable.h"

namespace game {

namespace {

// The engine's approximate comparison with 0.
bool ApproximatelyZero(float w) {
    // A weight of 0 passes, as 0 is below 8 denormals; 0.001 fails, as it is not below 1e-9. Tiny
    // but normal weights therefore still count as active.
    const float a = std::fabs(w);
    return a < std::max(1e-6f * a, 8.f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

DancePhaseSignalReceiver* DancePhaseMixerBehavior::Receiver(engine::Object* playerData) {
    // Looked up once, on the first non-null playerData; later calls return the stored reference,
    // even if nothing was found.
    if (!receiverTaken_ && playerData) {
        receiverTaken_ = true;
        auto* receiver = dynamic_cast<DancePhaseSignalReceiver*>(playerData);
        if (!receiver)
            if (auto* go = dynamic_cast<engine::GameObject*>(playerData))
                receiver = go->GetComponent<DancePhaseSignalReceiver>();
        signalReceiver_ = receiver;
    }
    return signalReceiver_.Get();
}

void DancePhaseMixerBehavior::ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                                           engine::Object* playerData) {
    if (!info.isPlayMode) return;
    const int count = playable.GetInputCount();
    if (count == 0) return;
    DancePhaseSignalReceiver* receiver = Receiver(playerData);
    if (currentStateData_) {
        if (ApproximatelyZero(playable.GetInputWeight(stateDataIndex_))) {
            // Copied first, because the reset destroys the stored value. Resetting before the call
            // means listeners already see no current phase.
            const DancePhaseBehavior finished = *currentStateData_;
            ResetCurrentStateData();
            if (receiver) receiver->FinishPhase(finished);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (playable.GetInputWeight(i) <= 0.f) continue;
        auto* data = playable.GetInput(i).GetBehaviour<DancePhaseBehavior>();
        if (!data) continue;
        currentStateData_ = *data;
        stateDataIndex_ = i;
        if (receiver) receiver->StartPhase(*data);
        return;
    }
}

void DancePhaseMixerBehavior::OnGraphStop(timeline::Playable&) {
    if (!currentStateData_ || !signalReceiver_) return;
    const DancePhaseBehavior finished = *currentStateData_;
    ResetCurrentStateData();
    signalReceiver_->FinishPhase(finished);
}

void DancePhaseMixerBehavior::ResetCurrentStateData() {
    currentStateData_.reset();
    stateDataIndex_ = -1;
}

}  // namespace game
