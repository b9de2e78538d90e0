/*
 * Keeps one in-memory entry per registered skin and stores ownership and each character's chosen
 * skin in PlayerPrefs. Construction loads the ownership flags first, then gives a default to each
 * character whose stored choice doesn't resolve to an entry. The ownership flag lives both in the
 * entry and in the prefs, whereas the current skin is held only in the prefs and looked up again
 * on each query. Changing the current skin stores it first and then announces it on the message
 * bus.
 */
#include "game/Model/CharacterSkinModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "game/CharacterSkins/CharacterSkinRegistry.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Core/Messenger/Messenger.h"
#include "platform/engine/Errors.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

namespace {
bool IsBlank(const std::optional<std::string>& s) {
    // An empty string counts as blank too, since all_of is true for an empty range. The unsigned
    // char parameter matters because isspace is undefined for negative char values.
    return !s || std::all_of(s->begin(), s->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

std::string CharacterSkinModel::DataPersistenceHelper::EvalPrefKeySkinReceived(const std::string& skinId) {
    // The id is embedded as is: "GjYellowTracksuit" gives
    // "CharacterSkinModel.Skin.GjYellowTracksuit.Received". Changing this format, or a skin's id,
    // leaves flags stored under the old key unread.
    return "CharacterSkinModel.Skin." + skinId + ".Received";
}

bool CharacterSkinModel::DataPersistenceHelper::LoadSkinReceived(const std::string& skinId) {
    // A skin with no stored flag falls back to 0 and so counts as not received.
    return engine::PlayerPrefs::GetInt(EvalPrefKeySkinReceived(skinId), 0) > 0;
}

void CharacterSkinModel::DataPersistenceHelper::SaveSkinReceived(const std::string& skinId, bool isReceived) {
    engine::PlayerPrefs::SetInt(EvalPrefKeySkinReceived(skinId), isReceived ? 1 : 0);
    engine::PlayerPrefs::Save();
}

std::string CharacterSkinModel::DataPersistenceHelper::EvalPrefKeyCharacterSkin(
    const std::string& characterId) {
    return "CharacterSkinModel.Character." + characterId + ".Skin";
}

std::optional<std::string> CharacterSkinModel::DataPersistenceHelper::LoadCharacterSkinId(
    const std::string& characterId) {
    const std::string key = EvalPrefKeyCharacterSkin(characterId);
    // The key check keeps "nothing stored" distinct from a stored empty string, which GetString's
    // default alone could not do.
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetString(key, "");
}

void CharacterSkinModel::DataPersistenceHelper::SaveCharacterSkinId(const std::string& characterId,
                                                                    const std::string& skinId) {
    engine::PlayerPrefs::SetString(EvalPrefKeyCharacterSkin(characterId), skinId);
    engine::PlayerPrefs::Save();
}

void CharacterSkinModel::DataPersistenceHelper::ClearCharacterSkinId(const std::string& characterId) {
    engine::PlayerPrefs::DeleteKey(EvalPrefKeyCharacterSkin(characterId));
    engine::PlayerPrefs::Save();
}

CharacterSkinModel::CharacterSkinModel(CharacterSkinRegistry& skinRegistry)
    : CharacterSkinModel(skinRegistry, GameConfigWrapper::GetConfig()) {}

// The entries must exist before the EnsureCurrentSkin calls, which search them. Each entry is a
// separate heap object, so the pointers given out by the lookups stay valid for the model's
// lifetime.
CharacterSkinModel::CharacterSkinModel(CharacterSkinRegistry& skinRegistry, const GameConfig& config) {
    skins_.reserve(skinRegistry.Skins().size());
    for (auto& def : skinRegistry.Skins())
        skins_.push_back(
            std::make_unique<SkinEntry>(def.Get(), DataPersistenceHelper::LoadSkinReceived(def->skinId)));
    EnsureCurrentSkin(PlayableCharacterDef::Type::Zumbleroo, config.skinDefaultZb, SKIN_DEFAULT_ZB);
    EnsureCurrentSkin(PlayableCharacterDef::Type::Glimmerjay, config.skinDefaultGj, SKIN_DEFAULT_GJ);
}

void CharacterSkinModel::EnsureCurrentSkin(PlayableCharacterDef::Type characterType,
                                           const std::optional<std::string>& configured,
                                           const char* fallback) {
    // A stored id that no longer matches a registered skin also yields null here, so it gets
    // replaced by the default. A valid stored choice is left alone, whatever its ownership flag
    // says.
    if (GetCurrentSkin(characterType)) return;
    // A configured id that is set but unknown throws out of the constructor; the fallback constant
    // is used only for a missing or blank one.
    SkinEntry& skin = FindSkinOrThrow(IsBlank(configured) ? std::string(fallback) : *configured);
    SetSkinAsUserReceived(skin);
    SetCurrentSkin(characterType, &skin);
}

CharacterSkinModel::SkinEntry* CharacterSkinModel::TryFindSkin(const std::string& skinId) const {
    for (auto& entry : skins_)
        if (entry->SkinId() == skinId) return entry.get();
    return nullptr;
}

CharacterSkinModel::SkinEntry& CharacterSkinModel::FindSkinOrThrow(const std::string& skinId) const {
    SkinEntry* entry = TryFindSkin(skinId);
    if (!entry) throw engine::ArgumentException("Cannot find skin with ID: " + skinId, "skinId");
    return *entry;
}

std::vector<CharacterSkinModel::SkinEntry*> CharacterSkinModel::FindAllCharacterSkins(
    PlayableCharacterDef::Type characterType) const {
    std::vector<SkinEntry*> out;
    for (auto& entry : skins_) {
        // Skins whose definition has no character are left out of the result for every type.
        const PlayableCharacterDef* character = entry->SkinDef()->Character();
        if (character && character->type == characterType) out.push_back(entry.get());
    }
    return out;
}

CharacterSkinModel::SkinEntry* CharacterSkinModel::GetCurrentSkin(
    PlayableCharacterDef::Type characterType) const {
    const auto skinId =
        DataPersistenceHelper::LoadCharacterSkinId(PlayableCharacterDef::EvalCharacterId(characterType));
    return skinId ? TryFindSkin(*skinId) : nullptr;
}

void CharacterSkinModel::SetCurrentSkin(PlayableCharacterDef::Type characterType, SkinEntry* skinEntry) {
    const std::string characterId = PlayableCharacterDef::EvalCharacterId(characterType);
    if (skinEntry) {
        const PlayableCharacterDef* owner = skinEntry->SkinDef()->Character();
        // This check runs before anything is written, so a rejected skin leaves the stored choice
        // unchanged and sends no event.
        if (!owner || owner->type != characterType)
            throw engine::ArgumentException(
                fmt::format("Trying to assign skin with ID \"{}\" to a wrong character: {}",
                            skinEntry->SkinId(), ToString(characterType)),
                "skinEntry");
        DataPersistenceHelper::SaveCharacterSkinId(characterId, skinEntry->SkinId());
    } else {
        DataPersistenceHelper::ClearCharacterSkinId(characterId);
    }
    // Sent after the prefs are updated, so a receiver that calls GetCurrentSkin gets the new
    // choice. It goes out even when the same skin is set again.
    Messenger::Send<SelectedSkinChangeEvent>(SelectedSkinChangeEvent(skinEntry));
}

void CharacterSkinModel::SetSkinAsUserReceived(SkinEntry& skin) {
    // Memory and prefs are updated together, so IsUserReceived agrees with what the next
    // construction will load.
    skin.SetUserReceivedInternal(true);
    DataPersistenceHelper::SaveSkinReceived(skin.SkinId(), true);
}

void CharacterSkinModel::SetSkinAsUserReceived(const std::string& skinId) {
    SetSkinAsUserReceived(FindSkinOrThrow(skinId));
}

}  // namespace game
