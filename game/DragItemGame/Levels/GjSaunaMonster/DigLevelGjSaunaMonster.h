/*
 * Declares a level whose script draws on scene references and on one skeleton split into numbered
 * tracks, so that animations from steps done in parallel can overlap.
 */
#pragma once
// A spa treatment: cut the cucumber and put a slice on each eye, while the face gets its cream
// and then its mask.
#include <vector>

#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelGjSaunaMonster : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelGjSaunaMonster";
    // Setting an animation replaces whatever its track is playing, so these numbers must stay
    // distinct. TRACK_JAY is the one track that two steps share, in turn.
    static constexpr int TRACK_MAIN = 0;
    static constexpr int TRACK_JAY = 1;
    static constexpr int TRACK_CUCUMBER = 2;
    static constexpr int TRACK_CUCUMBER_SLICE_LEFT = 3;
    static constexpr int TRACK_CUCUMBER_SLICE_RIGHT = 4;
    static constexpr int TRACK_KNIFE = 5;
    static constexpr int TRACK_CREAM_TUBE = 6;
    static constexpr int TRACK_HAND_MASK = 7;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> itemCreamTube, itemCucumberSlice0, itemCucumberSlice1, itemMask, itemKnife;
    engine::Ref<DragTarget> targetKnife, targetEyeL, targetEyeR, targetFace;
    engine::Ref<audio::AudioClip> sfxPop, sfxCut, sfxSpongeClean0, sfxJaySuccess;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;

private:
    // Builds a fresh list of non-owning pointers on each call. PrepareScript uses it both to show
    // the slices and as the items either eye accepts.
    std::vector<DraggableItem*> Slices() const {
        return {itemCucumberSlice0.Get(), itemCucumberSlice1.Get()};
    }
};

}  // namespace game
