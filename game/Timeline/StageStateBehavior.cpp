/*
 * Ties a stage clip's authored fields to their content keys. The times and stage index are left
 * out, because the track works them out anew whenever it creates its mixer.
 */
#include "game/Timeline/StageStateBehavior.h"

#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/Levels/StagePhaseSpecialHandler.h"
#include "platform/engine/Fields.h"

namespace game {

void StageStateBehavior::Serialize(engine::Fields& f) {
    // The keys are part of the content format, so renaming one means changing the content too.
    f("phaseType", phaseType);
    f("optionSprite", optionSprite);
    f("optionSpriteDuplicate", optionSpriteDuplicate);
    f("optionFakePremiumSprite", optionFakePremiumSprite);
    f("isRegularPremiumWin", isRegularPremiumWin);
    f("specialHandler", specialHandler);
    f("stageTypeRevealMinProgress", stageTypeRevealMinProgress);
    f("forbidIntroFastForward", forbidIntroFastForward);
    f("buttonOrderIndex", buttonOrderIndex);
    f("digLevel", digLevel);
}

}  // namespace game
