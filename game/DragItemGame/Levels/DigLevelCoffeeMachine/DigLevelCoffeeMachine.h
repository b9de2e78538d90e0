#pragma once
// A coffee machine filled with coffee and water in either order, then the cup set under it.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelCoffeeMachine : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelCoffeeMachine";

    static constexpr int TRACK_CONTAINER_COFFEE = 0;
    static constexpr int TRACK_CONTAINER_WATER = 1;
    static constexpr int TRACK_ALARM_COFFEE = 2;
    static constexpr int TRACK_ALARM_WATER = 3;
    static constexpr int TRACK_MACHINE_WORK = 4;

    engine::Ref<DraggableItem> itemCoffee, itemWater, itemCup;
    engine::Ref<DragTarget> targetCoffee, targetWater, targetCup;
    engine::Ref<audio::AudioClip> sfxPoof, sfxWaterSplash, sfxPop, sfxBlender, sfxSwoosh;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
