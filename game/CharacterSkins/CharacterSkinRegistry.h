#pragma once
// Every skin of the game, in the order the skin model lists them (resource
// "CharacterSkins/CharacterSkinRegistry").
#include <optional>
#include <string>
#include <vector>

#include "game/CharacterSkins/CharacterSkinDef.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"

namespace game {

class CharacterSkinRegistry : public engine::DataAsset {
public:
    static constexpr const char* TYPE_NAME = "CharacterSkinRegistry";
    static constexpr const char* RESOURCE_PATH = "CharacterSkins/CharacterSkinRegistry";

    std::vector<engine::Ref<CharacterSkinDef>> skins;

    // Loaded and checked once per runtime.
    static CharacterSkinRegistry& Instance();
    const std::vector<engine::Ref<CharacterSkinDef>>& Skins() const { return skins; }

    // The text before the last "/", or none when the path has no "/".
    static std::optional<std::string> GetAssetParentPath(const std::string& filePath);
    // Raises on a null skin.
    void OnValidate() const;

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
