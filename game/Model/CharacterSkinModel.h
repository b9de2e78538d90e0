#pragma once
// Which skins the player owns and which skin each playable character wears.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/Core/Messenger/IMessage.h"
#include "game/Model/PlayableCharacterDef.h"

namespace game {

class CharacterSkinRegistry;
class GameConfig;

class CharacterSkinModel {
public:
    static constexpr const char* SKIN_DEFAULT_ZB = "ZbNakedUnderwear";
    static constexpr const char* SKIN_DEFAULT_GJ = "GjYellowTracksuit";

    class SkinEntry {
    public:
        explicit SkinEntry(CharacterSkinDef* skinDef, bool isUserReceived)
            : skinDef_(skinDef), isUserReceived_(isUserReceived) {}

        CharacterSkinDef* SkinDef() const { return skinDef_; }
        const std::string& SkinId() const { return skinDef_->skinId; }
        bool IsUserReceived() const { return isUserReceived_; }
        // The flag in memory only.
        bool SetUserReceivedInternal(bool isReceived) { return isUserReceived_ = isReceived; }

    private:
        CharacterSkinDef* skinDef_;  // an asset of the registry; lives as long as the runtime
        bool isUserReceived_;
    };

    // Sent on the message bus whenever a character's current skin is set or cleared.
    class SelectedSkinChangeEvent : public IMessage {
    public:
        SelectedSkinChangeEvent() = default;
        explicit SelectedSkinChangeEvent(SkinEntry* entry) : skinEntry(entry) {}
        SkinEntry* skinEntry = nullptr;  // none: the skin was cleared
    };

    class DataPersistenceHelper {
    public:
        static std::string EvalPrefKeySkinReceived(const std::string& skinId);
        static bool LoadSkinReceived(const std::string& skinId);
        static void SaveSkinReceived(const std::string& skinId, bool isReceived);
        static std::string EvalPrefKeyCharacterSkin(const std::string& characterId);
        // None when nothing is stored.
        static std::optional<std::string> LoadCharacterSkinId(const std::string& characterId);
        static void SaveCharacterSkinId(const std::string& characterId, const std::string& skinId);
        static void ClearCharacterSkinId(const std::string& characterId);
    };

    // Gives each character without a current skin its default skin (the configured one, else
    // the constant), owned.
    explicit CharacterSkinModel(CharacterSkinRegistry& skinRegistry);
    CharacterSkinModel(CharacterSkinRegistry& skinRegistry, const GameConfig& config);
    CharacterSkinModel(const CharacterSkinModel&) = delete;
    CharacterSkinModel& operator=(const CharacterSkinModel&) = delete;

    // Registry order.
    const std::vector<std::unique_ptr<SkinEntry>>& Skins() const { return skins_; }
    // Exact, case-sensitive; null for an unknown id.
    SkinEntry* TryFindSkin(const std::string& skinId) const;
    SkinEntry& FindSkinOrThrow(const std::string& skinId) const;
    // Owned or not, registry order.
    std::vector<SkinEntry*> FindAllCharacterSkins(PlayableCharacterDef::Type characterType) const;
    // Null when nothing is stored or the stored id is unknown.
    SkinEntry* GetCurrentSkin(PlayableCharacterDef::Type characterType) const;
    // Null clears the character's skin. Ownership is not checked; a skin of another character
    // raises. Sends SelectedSkinChangeEvent.
    void SetCurrentSkin(PlayableCharacterDef::Type characterType, SkinEntry* skinEntry);
    void SetSkinAsUserReceived(SkinEntry& skin);
    void SetSkinAsUserReceived(const std::string& skinId);

private:
    void EnsureCurrentSkin(PlayableCharacterDef::Type characterType,
                           const std::optional<std::string>& configured, const char* fallback);

    std::vector<std::unique_ptr<SkinEntry>> skins_;
};

}  // namespace game
