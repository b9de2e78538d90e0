#pragma once
// A car with a flat wheel: jacked up, the wheel changed and pumped, and off it rides.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelBrokenCarWheel : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelBrokenCarWheel";

    static constexpr int TRACK_CAR = 0;

    engine::Ref<DraggableItem> itemJack, itemWheel, itemPump;
    engine::Ref<DragTarget> targetJack0, targetJack1, targetWheel;
    engine::Ref<audio::AudioClip> sfxPop, sfxWrench, sfxPump, sfxPunch, sfxCarRides;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
