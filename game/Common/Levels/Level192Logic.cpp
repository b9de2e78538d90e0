/*
 * Puts the stained attachment on one slot at start unless the skin is already received. A missing
 * skin entry is an error, while a missing skeleton or slot just leaves the look unchanged.
 */
#include "game/Common/Levels/Level192Logic.h"

#include <stdexcept>

#include "game/Model/CharacterSkinModel.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Fields.h"
#include "platform/skeleton/Skeleton.h"

namespace game {

void Level192Logic::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("jaySkel", jaySkel);
}

void Level192Logic::Start() {
    CharacterSkinModel::SkinEntry* skin =
        ModelController::Instance().CharacterSkinModel().TryFindSkin(SKIN_ID);
    if (!skin) throw std::runtime_error("Cannot find GjZebraStripes skin.");
    if (skin->IsUserReceived() || !jaySkel || !jaySkel->GetSkeleton()) return;
    // The name is written to the slot's entry in the skeleton's data.
    if (skeleton::SlotData* slot = jaySkel->GetSkeleton()->Data().FindSlot(DIRTY_SLOT))
        slot->SetAttachmentName(DIRTY_ATTACHMENT);
}

}  // namespace game
