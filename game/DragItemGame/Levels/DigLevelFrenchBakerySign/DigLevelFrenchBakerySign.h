#pragma once
// A bakery sign: the board cleaned and its chain fixed in either order, then two stencils laid on it
// and sprayed, strictly in turn.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelFrenchBakerySign : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelFrenchBakerySign";

    static constexpr int TRACK_BOARD = 0;
    static constexpr int TRACK_IMAGE = 1;
    static constexpr int TRACK_STENCIL = 2;

    engine::Ref<DraggableItem> itemBucket, itemChain, itemStencilPlate, itemStencilCroissant, itemSprayWhite,
        itemSprayYellow;
    engine::Ref<DragTarget> targetSign, targetChain;
    engine::Ref<audio::AudioClip> sfxPaint, sfxMetalMove, sfxSwoosh, sfxSpray;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
