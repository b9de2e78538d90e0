#pragma once
// Under the stage: the fence cut, the light on, a box thrown away and the microphone handed over.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelUnderstageMic : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelUnderstageMic";

    static constexpr int TRACK_FENCE = 0;
    static constexpr int TRACK_LIGHT = 1;
    static constexpr int TRACK_MIC = 2;
    static constexpr int TRACK_LEGS0 = 3;
    static constexpr int TRACK_LEGS1 = 3;

    engine::Ref<DraggableItem> itemFlashlight, itemMic, itemBox, itemCutters;
    engine::Ref<DragTarget> targetInside, targetLegs;
    engine::Ref<audio::AudioClip> sfxCut0, sfxCut1, sfxCut2, sfxCut3, sfxPoof, sfxSwitch, sfxSwoosh, sfxPop,
        sfxYay;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
