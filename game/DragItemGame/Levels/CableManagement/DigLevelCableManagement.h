#pragma once
// A cable box: off with the big lid, out with the stray white wire, the five coloured wires into
// their sockets in any order, and the small lid on.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelCableManagement : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelCableManagement";
    static constexpr int TRACK_WIRE_PURPLE = 0;
    static constexpr int TRACK_WIRE_BLUE = 1;
    static constexpr int TRACK_WIRE_GREEN = 2;
    static constexpr int TRACK_WIRE_YELLOW = 3;
    static constexpr int TRACK_WIRE_RED = 4;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<engine::GameObject> boxLid;
    engine::Ref<DraggableItem> itemBoxLid, itemHugeBoxLid, itemWireWhite, itemWireBlue, itemWireGreen,
        itemWireRed, itemWireYellow, itemWirePurple;
    engine::Ref<DragTarget> targetWirePurple, targetWireBlue, targetWireGreen, targetWireYellow,
        targetWireRed, targetBoxLid;
    engine::Ref<audio::AudioClip> sfxMetalMoved1, sfxItemPlaced0, sfxItemPlaced2, sfxItemPlaced3;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
