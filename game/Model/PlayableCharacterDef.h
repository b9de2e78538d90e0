#pragma once
// One playable character: its type and the interface pieces that differ per character.
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace game {

class PlayableCharacterDef : public engine::DataAsset {
public:
    static constexpr const char* TYPE_NAME = "PlayableCharacterDef";

    enum class Type { Zumbleroo = 0, Glimmerjay = 1 };

    struct Ui {
        // Level-completed dialog templates: the second after a level that hands over to the
        // other character.
        engine::Ref<engine::GameObject> levelCompletedDialogPrefab;
        engine::Ref<engine::GameObject> levelCompletedSwitchDialogPrefab;
        std::string reviveButtonText;
        void Serialize(engine::Fields& f);
    };

    Type type = Type::Zumbleroo;
    std::string displayName;
    Ui ui;

    // The id the skin keys of the store are built from.
    static std::string EvalCharacterId(Type type);

    void Serialize(engine::Fields& f) override;
};

std::string ToString(PlayableCharacterDef::Type type);

}  // namespace game
