#pragma once
// A sushi plate laid in six independent chains that share one knife: the daikon and the squid go
// straight on, the two fish and the kiwi are cut first, the egg is baked in the pan.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"

namespace game {

class DigLevelSushiMatch : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelSushiMatch";

    engine::Ref<DraggableItem> itemSquid, itemFishGreenFull, itemFishGreenCut, itemEgg, itemKnife, itemPan,
        itemPanBakedEggs, itemDaikon, itemFishBlueFull, itemFishBlueCut, itemKiwiFull, itemKiwiCut;
    engine::Ref<engine::GameObject> decorDaikon, decorFishGreenCut, decorPanBakedEgg, decorSquid,
        decorFishBlueCut, decorKiwiCut;
    engine::Ref<DragTarget> targetDaikon, targetFishGreenCut, targetPanBakedEgg, targetSquid,
        targetFishBlueCut, targetKiwiCut, targetKnife_FishGreen, targetEgg, targetKnife_FishBlue,
        targetKnife_Kiwi;
    engine::Ref<audio::AudioClip> sfxItemPlaced0, sfxItemPlaced1, sfxItemPlaced2, sfxItemPlaced3, sfxCut0,
        sfxCut1;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
