#pragma once
// Feed a seagull three times with any of three foods; each feeding takes it a stage further.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelSeagullFeast : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelSeagullFeast";

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> dragItem0, dragItem1, dragItem2;
    engine::Ref<DragTarget> dragTargetSeagull;
    engine::Ref<audio::AudioClip> sfxBite, sfxSeagullHappy, sfxSeagullJump;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
