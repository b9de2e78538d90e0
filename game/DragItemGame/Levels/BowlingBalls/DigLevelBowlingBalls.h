/*
 * Declares the scene references and the two overrides of a drag level scripted as a behaviour
 * tree. Balls, targets and decor objects come in tens and share the same colour-and-number
 * suffixes, while the shoes have neither a target nor a decor object.
 */
#pragma once
// Ten bowling balls back on their racks, some only after others, and the shoes out of the way.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"

namespace game {

class DigLevelBowlingBalls : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelBowlingBalls";

    engine::Ref<DraggableItem> itemYellow11, itemPurple15, itemGreen11, itemPurple8, itemGreen8, itemRed11,
        itemBlue8, itemBlue11, itemYellow8, itemRed15, itemShoes;
    // Listed in a different order from the items, so pair a ball with its target by suffix, as
    // itemRed15 with targetRed15, and not by position.
    engine::Ref<DragTarget> targetYellow11, targetGreen8, targetRed15, targetPurple8, targetBlue11,
        targetGreen11, targetBlue8, targetPurple15, targetYellow8, targetRed11;
    engine::Ref<engine::GameObject> decorYellow11, decorGreen8, decorRed15, decorPurple8, decorBlue11,
        decorGreen11, decorBlue8, decorPurple15, decorYellow8, decorRed11;
    engine::Ref<audio::AudioClip> sfxItemPlaced0, sfxItemPlaced1, sfxItemPlaced2, sfxItemPlaced3, sfxPop;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
