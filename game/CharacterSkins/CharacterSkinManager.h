#pragma once
// Dresses the skinnable skeletons of a scene or screen with the player's skins, random skins or
// a given skin, and on request follows the player's choice of skin from the message bus.
#include <vector>

#include "game/CharacterSkins/SkinnableSkeleton.h"
#include "game/Core/Messenger/IMessageListener.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/PlayableCharacterDef.h"
#include "platform/engine/Transform.h"

namespace game {

class CharacterSkinManager : public IMessageListener<CharacterSkinModel::SelectedSkinChangeEvent> {
public:
    // Every skinnable skeleton under the root, inactive ones included, in hierarchy order.
    explicit CharacterSkinManager(engine::Transform& rootTransform);
    // A skeleton under an inactive ancestor raises; the manager is then not made.
    explicit CharacterSkinManager(std::vector<SkinnableSkeleton*> skinnableCharacters);
    ~CharacterSkinManager() override;
    CharacterSkinManager(const CharacterSkinManager&) = delete;
    CharacterSkinManager& operator=(const CharacterSkinManager&) = delete;

    static std::vector<SkinnableSkeleton*> FindSkinnableCharacters(engine::Transform& rootTransform);

    void UseUserSkins();
    void UseRandomSkins();
    void UseSkin(CharacterSkinModel::SkinEntry* characterSkin, SkinnableSkeleton::SkinPart skinPart);
    void SetAutoSyncWithCurrentModelSkinEnabled(bool enabled) { autoSyncWithCurrentModelSkin_ = enabled; }
    bool AutoSyncWithCurrentModelSkin() const { return autoSyncWithCurrentModelSkin_; }
    void OnMessage(const CharacterSkinModel::SelectedSkinChangeEvent& message) override;
    // Leaves the bus; the owner calls it when its object is destroyed (the destructor does too).
    void Dispose();

    static void ApplyCharacterSkin(SkinnableSkeleton& character, CharacterSkinModel::SkinEntry* skin,
                                   SkinnableSkeleton::SkinPart skinPart);
    static PlayableCharacterDef::Type ResolveCharacterType(SkeletonAttachSet::SkeletonType skelType);

    const std::vector<engine::Ref<SkinnableSkeleton>>& SkinnableCharacters() const {
        return skinnableCharacters_;
    }

private:
    std::vector<engine::Ref<SkinnableSkeleton>> skinnableCharacters_;
    bool autoSyncWithCurrentModelSkin_ = false;
    bool subscribed_ = false;
};

}  // namespace game
