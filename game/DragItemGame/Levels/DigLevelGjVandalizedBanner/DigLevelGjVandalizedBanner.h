#pragma once
// A vandalized banner mended: glue then a poster over it, and one eraser for both drawings, the two
// branches in any interleaving.
#include "game/Common/DragItemGame/DragItemActionLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"

namespace game {

class DigLevelGjVandalizedBanner : public DragItemActionLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelGjVandalizedBanner";

    static constexpr int TRACK_EYES = 0;
    static constexpr int TRACK_MOUTH = 1;
    static constexpr int TRACK_GLUE = 2;
    static constexpr int TRACK_POSTER = 3;
    static constexpr int TRACK_ERASER = 4;

    engine::Ref<DraggableItem> itemGlue, itemPoster, itemEraser;
    engine::Ref<DragTarget> targetGlue, targetPoster, targetEyes, targetMouth;
    engine::Ref<audio::AudioClip> sfxGlue, sfxDrip0, sfxPaper, sfxEraser0, sfxEraser1, sfxEraser2;

    void Serialize(engine::Fields& f) override;

protected:
    std::shared_ptr<SequenceAction> PrepareSequence() override;
};

}  // namespace game
