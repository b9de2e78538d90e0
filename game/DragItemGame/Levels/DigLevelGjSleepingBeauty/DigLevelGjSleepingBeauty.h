#pragma once
// A sleeping beauty made up: her hair brushed first, then her eyes and mouth in either order.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelGjSleepingBeauty : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelGjSleepingBeauty";

    static constexpr int TRACK_HEAD_BASE = 0;
    static constexpr int TRACK_EYES = 1;
    static constexpr int TRACK_MOUTH = 2;
    static constexpr int TRACK_HEAD = 3;

    engine::Ref<DraggableItem> itemBrush, itemEyeBrush, itemLipstick;
    engine::Ref<DragTarget> targetHair, targetEyes, targetMouth;
    engine::Ref<audio::AudioClip> sfxPoof, sfxYay;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
