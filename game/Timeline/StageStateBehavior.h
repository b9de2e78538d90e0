#pragma once
// The data of one clip of the level-state track: which phase it is, the option pictures and what
// the player's pick of it does. The track writes the last three fields when a graph is built.
#include <cstdint>

#include "game/Timeline/StagePhaseType.h"
#include "platform/engine/Object.h"
#include "platform/timeline/PlayableBehaviour.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Fields;
}

namespace game {

class DragItemBaseLevel;
class StagePhaseSpecialHandler;

class StageStateBehavior : public timeline::PlayableBehaviour {
public:
    static constexpr float DEFAULT_REVEAL_MIN_PROGRESS = 0.65f;

    StagePhaseType phaseType = StagePhaseType::StageIntro;
    engine::Ref<ui::Sprite> optionSprite;
    // Set: the success also offers a second correct button with this picture.
    engine::Ref<ui::Sprite> optionSpriteDuplicate;
    // Set: the success also offers a fake premium button with this picture.
    engine::Ref<ui::Sprite> optionFakePremiumSprite;
    bool isRegularPremiumWin = false;
    engine::Ref<StagePhaseSpecialHandler> specialHandler;
    float stageTypeRevealMinProgress = DEFAULT_REVEAL_MIN_PROGRESS;
    bool forbidIntroFastForward = false;
    int32_t buttonOrderIndex = -1;
    engine::Ref<DragItemBaseLevel> digLevel;

    // Written by the track.
    double timeStart = 0;
    double timeEnd = 0;
    int32_t stageIndex = -1;

    void Serialize(engine::Fields& f);
};

}  // namespace game
