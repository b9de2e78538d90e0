/*
 * Passes the base behaviour's fields and then the two skin switches to the visitor.
 */
#include "game/Model/PlayerCharacter.h"

#include "platform/engine/Fields.h"

namespace game {

void PlayerCharacter::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("useHeadTopSkin", useHeadTopSkin);
    f("useOutfitSkin", useOutfitSkin);
}

}  // namespace game
