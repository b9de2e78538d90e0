#pragma once
// A crane engine: two boxes and a lock dragged away, two wheels, a belt and a handle fitted, and the
// engine runs.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelCraneEngine : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelCraneEngine";

    static constexpr int TRACK_WHEEL_SMALL = 0;
    static constexpr int TRACK_WHEEL_BIG = 1;
    static constexpr int TRACK_BELT = 2;
    static constexpr int TRACK_ENGINE = 3;

    engine::Ref<DraggableItem> itemBoxBig, itemBoxSmall, itemLock, itemWheelSmall, itemWheelBig, itemBelt,
        itemHandle;
    engine::Ref<DragTarget> targetWheelSmall, targetWheelBig, targetBelt0, targetBelt1, targetHandle;
    engine::Ref<audio::AudioClip> sfxBox0, sfxBox1, sfxMetalMove, sfxWrench0, sfxWrench1, sfxPunch, sfxSwitch,
        sfxMotorStart;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
