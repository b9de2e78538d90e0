#pragma once
// A route drawn on a city map: the pins, the navigation device and the phone, then the pencil; the
// map takes a different item at each step.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelNyMapRoute : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelNyMapRoute";

    static constexpr int TRACK_PIN_TOP = 0;
    static constexpr int TRACK_PIN_BOT = 1;
    static constexpr int TRACK_HAND = 2;
    static constexpr int TRACK_LOADING = 3;
    static constexpr int TRACK_INDICATOR = 4;
    static constexpr int TRACK_PATH = 5;

    engine::Ref<DraggableItem> itemPinJay, itemNavigation, itemPhone, itemPinZumbleroo, itemPencil;
    engine::Ref<DragTarget> targetPinTop, targetPinBot, targetMap;
    engine::Ref<audio::AudioClip> sfxPop, sfxSwoosh, sfxShake, sfxConnected, sfxPencil, sfxCoin;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
