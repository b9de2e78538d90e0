#pragma once
// The dance phase track's mixer: one clip is current at a time. A clip whose weight falls to 0
// ends its phase in that frame; the next clip begins at the next processed frame.
#include <optional>

#include "game/Timeline/DanceLevel/DancePhaseBehavior.h"
#include "game/Timeline/DanceLevel/DancePhaseSignalReceiver.h"
#include "platform/engine/Object.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace game {

class DancePhaseMixerBehavior : public timeline::PlayableBehaviour {
public:
    void ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                      engine::Object* playerData) override;
    void OnGraphStop(timeline::Playable& playable) override;

    void ResetCurrentStateData();
    const std::optional<DancePhaseBehavior>& CurrentStateData() const { return currentStateData_; }
    int StateDataIndex() const { return stateDataIndex_; }

private:
    DancePhaseSignalReceiver* Receiver(engine::Object* playerData);

    std::optional<DancePhaseBehavior> currentStateData_;
    int stateDataIndex_ = -1;
    engine::Ref<DancePhaseSignalReceiver> signalReceiver_;
    bool receiverTaken_ = false;
};

}  // namespace game
