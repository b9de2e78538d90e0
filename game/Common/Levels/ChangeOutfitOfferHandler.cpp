/*
 * Marks the configured skin as received and makes it current when the phase starts. The level,
 * stage and phase arguments play no part: skinDef alone decides the effect.
 */
#include "game/Common/Levels/ChangeOutfitOfferHandler.h"

#include "game/Model/CharacterSkinModel.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"

namespace game {

void ChangeOutfitOfferHandler::OnPhaseStarted(int, int, const StagePhaseInfo&) {
    UnlockAndApplySkin();
}

void ChangeOutfitOfferHandler::UnlockAndApplySkin() {
    if (!skinDef) throw engine::ArgumentNullException("skinDef");
    CharacterSkinModel& model = ModelController::Instance().CharacterSkinModel();
    CharacterSkinModel::SkinEntry& skin = model.FindSkinOrThrow(skinDef->skinId);
    // A missing definition or unknown skin id has thrown by now, so neither change below is made
    // halfway on bad data.
    model.SetSkinAsUserReceived(skin);
    model.SetCurrentSkin(skinDef->Character()->type, &skin);
    engine::Debug::Log("Skin \"" + skinDef->skinId + "\" is unlocked and applied.");
}

void ChangeOutfitOfferHandler::Serialize(engine::Fields& f) {
    f("skinDef", skinDef);
}

}  // namespace game
