#pragma once
// A traffic light mended: a yellow lamp in the middle, then two lamps below, the first of them
// blue or yellow.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelTrafficLight : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelTrafficLight";

    static constexpr int TRACK_MID = 0;
    static constexpr int TRACK_BOT = 1;

    engine::Ref<DraggableItem> itemYellow0, itemYellow1, itemBlue;
    engine::Ref<DragTarget> targetMid, targetBot;
    engine::Ref<audio::AudioClip> sfxPop;

    void Serialize(engine::Fields& f) override;

protected:
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
