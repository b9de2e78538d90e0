#pragma once
// A dirty poodle washed, dried and combed in three strokes, each stroke judged by the spots its
// own step lists.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelDirtyPoodle : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelDirtyPoodle";

    static constexpr int TRACK_HEAD = 0;

    engine::Ref<DraggableItem> itemSoap, itemHairdryer, itemComb;
    engine::Ref<DragTarget> targetSoap, targetHead, targetHair0, targetHair1, targetHair2;
    engine::Ref<audio::AudioClip> sfxSoap, sfxHairdryer, sfxPoof, sfxGroom0, sfxGroom1, sfxGroom2, sfxMagic;

    void Serialize(engine::Fields& f) override;

protected:
    void PrepareLevel() override;
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
