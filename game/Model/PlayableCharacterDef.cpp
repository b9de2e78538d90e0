/*
 * Reads and writes a character asset's fields through the engine's field visitor, and turns the
 * character type into text in two ways. The id text must be exact, so an unknown value raises
 * there, while the display text falls back to the number.
 */
#include "game/Model/PlayableCharacterDef.h"

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"

namespace game {

void PlayableCharacterDef::Ui::Serialize(engine::Fields& f) {
    f("levelCompletedDialogPrefab", levelCompletedDialogPrefab);
    f("levelCompletedSwitchDialogPrefab", levelCompletedSwitchDialogPrefab);
    f("reviveButtonText", reviveButtonText);
}

void PlayableCharacterDef::Serialize(engine::Fields& f) {
    // "type" names the asset kind in a document.
    f("characterType", type);
    f("displayName", displayName);
    f("ui", ui);
}

std::string PlayableCharacterDef::EvalCharacterId(Type type) {
    switch (type) {
        case Type::Zumbleroo:
            return "Zumbleroo";
        case Type::Glimmerjay:
            return "Glimmerjay";
    }
    throw engine::ArgumentOutOfRangeException("type", "Unexpected character type.");
}

// Does not raise: a value outside the enum, say 7, comes back as "7".
std::string ToString(PlayableCharacterDef::Type type) {
    switch (type) {
        case PlayableCharacterDef::Type::Zumbleroo:
            return "Zumbleroo";
        case PlayableCharacterDef::Type::Glimmerjay:
            return "Glimmerjay";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
