#pragma once
// Sort waste into three bins; the organic bin takes its waste once the paper is thrown away.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelGarbageSort : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelGarbageSort";
    static constexpr int TRACK_METALS = 0;
    static constexpr int TRACK_PLASTIC = 1;
    static constexpr int TRACK_ORGANIC = 2;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> itemPlastic, itemMetals, itemOrganic, itemPaper;
    engine::Ref<DragTarget> targetPlastic, targetMetals, targetOrganic;
    engine::Ref<audio::AudioClip> sfxTrash, sfxSwoosh;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
