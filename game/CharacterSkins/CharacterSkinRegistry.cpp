/*
 * Fetches the registry asset through a global slot, handing it the null check to run, and keeps a
 * small path helper beside it.
 */
#include "game/CharacterSkins/CharacterSkinRegistry.h"

#include "game/Model/GlobalAssetSlot.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"

namespace game {

CharacterSkinRegistry& CharacterSkinRegistry::Instance() {
    // Checked at load: the skin model would otherwise trip over a null skin much later.
    return GlobalAssetSlot<CharacterSkinRegistry>::Get(RESOURCE_PATH, TYPE_NAME,
                                                       [](CharacterSkinRegistry& r) { r.OnValidate(); });
}

std::optional<std::string> CharacterSkinRegistry::GetAssetParentPath(const std::string& filePath) {
    // "Skins/Jay/Red" gives "Skins/Jay", while "/Red" gives an empty string rather than none,
    // because its slash is found at position 0.
    const auto slash = filePath.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    return filePath.substr(0, slash);
}

void CharacterSkinRegistry::OnValidate() const {
    // An empty list passes.
    for (auto& skin : skins)
        if (!skin)
            throw engine::InvalidOperationException("CharacterSkinRegistry cannot contain null skins.");
}

void CharacterSkinRegistry::Serialize(engine::Fields& f) {
    f("skins", skins);
}

}  // namespace game
