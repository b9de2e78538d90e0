#pragma once
// The mixer of a running level-state track: turns clip weights into phase started, outcome type
// revealed and phase finished. One evaluation changes at most one phase: a phase that finishes
// lets the next one start only in the following evaluation.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace game {

class LevelStateSignalReceiver;
class StageStateBehavior;

class StageStateMixerBehaviour : public timeline::PlayableBehaviour {
public:
    void ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                      engine::Object* playerData) override;
    // A stop or a rebuild of the graph (a jump) ends the current phase.
    void OnGraphStop(timeline::Playable& playable) override;

    const StageStateBehavior* CurrentStateData() const { return currentStateData_; }
    int32_t StateDataIndex() const { return stateDataIndex_; }
    bool IsStageTypeRevealed() const { return isStageTypeRevealed_; }

private:
    LevelStateSignalReceiver* ObtainSignalReceiver(engine::Object* playerData);
    void ClearCurrent();

    StageStateBehavior* currentStateData_ = nullptr;
    int32_t stateDataIndex_ = -1;
    engine::Ref<LevelStateSignalReceiver> signalReceiver_;
    bool hasReceiver_ = false;  // the lookup was made and found one
    bool isStageTypeRevealed_ = false;
};

}  // namespace game
