/*
 * Keeps the list of skeletons it is built with and pushes skins onto them from three sources: the
 * model's current selection, a random pick, or an entry handed in. Each route ends in
 * ApplyCharacterSkin, which asks the skin's definition for the attach set of that skeleton's type
 * and passes it to the skeleton. The list is not searched again after construction, so skeletons
 * added later stay undressed, and destroyed ones are skipped through their Ref. A selection change
 * from the bus takes the same route, but only while auto sync is on.
 */
#include "game/CharacterSkins/CharacterSkinManager.h"

#include <stdexcept>

#include "game/Core/Messenger/Messenger.h"
#include "game/Model/ModelController.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"

namespace game {

using SkinChange = CharacterSkinModel::SelectedSkinChangeEvent;

std::vector<SkinnableSkeleton*> CharacterSkinManager::FindSkinnableCharacters(
    engine::Transform& rootTransform) {
    return rootTransform.gameObject()->GetComponentsInChildren<SkinnableSkeleton>(true);
}

CharacterSkinManager::CharacterSkinManager(engine::Transform& rootTransform)
    : CharacterSkinManager(FindSkinnableCharacters(rootTransform)) {}

CharacterSkinManager::CharacterSkinManager(std::vector<SkinnableSkeleton*> skinnableCharacters) {
    if (!skinnableCharacters.empty()) {
        std::string names;
        for (SkinnableSkeleton* s : skinnableCharacters)
            names += (names.empty() ? "" : ", ") + s->gameObject()->name();
        engine::Debug::Log("Skinnable character objects: " + names);
    }
    for (SkinnableSkeleton* s : skinnableCharacters) {
        engine::GameObject* go = s->gameObject();
        if (go->activeInHierarchy()) continue;
        // An object inactive in the hierarchy although its own flag is set is held down by an
        // ancestor, so switching it on and off below would not wake it.
        if (go->activeSelf())
            throw std::runtime_error("Skeleton " + go->name() +
                                     " has a disabled parent object and thus cannot be initialized.");
        // Waking the object once finds its skeleton before any skin reaches it.
        go->SetActive(true);
        go->SetActive(false);
    }
    for (SkinnableSkeleton* s : skinnableCharacters) skinnableCharacters_.emplace_back(s);
    // Subscribing comes last because a constructor that throws runs no destructor; an earlier
    // subscription would stay on the bus with nothing to remove it.
    Messenger::Subscribe<SkinChange>(this);
    subscribed_ = true;
}

CharacterSkinManager::~CharacterSkinManager() {
    Dispose();
}

void CharacterSkinManager::Dispose() {
    // The flag lets the owner dispose first and the destructor call again without unsubscribing
    // twice.
    if (!subscribed_) return;
    subscribed_ = false;
    Messenger::Unsubscribe<SkinChange>(this);
}

PlayableCharacterDef::Type CharacterSkinManager::ResolveCharacterType(
    SkeletonAttachSet::SkeletonType skelType) {
    switch (skelType) {
        case SkeletonAttachSet::SkeletonType::Zumbleroo:
            return PlayableCharacterDef::Type::Zumbleroo;
        // Both views belong to one playable character, so they look up the same selected skin.
        case SkeletonAttachSet::SkeletonType::GlimmerjayFront:
        case SkeletonAttachSet::SkeletonType::GlimmerjayBack:
            return PlayableCharacterDef::Type::Glimmerjay;
    }
    throw engine::ArgumentOutOfRangeException("skelType", "Unexpected skeleton type: " + ToString(skelType));
}

void CharacterSkinManager::ApplyCharacterSkin(SkinnableSkeleton& character,
                                              CharacterSkinModel::SkinEntry* skin,
                                              SkinnableSkeleton::SkinPart skinPart) {
    if (!skin || !skin->SkinDef()) return;
    // A skin with no set for this skeleton type leaves the character as it is, which lets UseSkin
    // offer one skin to the whole list.
    if (SkeletonAttachSet* set = skin->SkinDef()->RetrieveAttachSet(character.SkeletonType()))
        character.ApplySkin(set, skinPart);
}

void CharacterSkinManager::UseUserSkins() {
    CharacterSkinModel& model = ModelController::Instance().CharacterSkinModel();
    for (auto& character : skinnableCharacters_)
        if (character)
            ApplyCharacterSkin(*character,
                               model.GetCurrentSkin(ResolveCharacterType(character->SkeletonType())),
                               SkinnableSkeleton::SkinPart::BOTH);
}

void CharacterSkinManager::UseRandomSkins() {
    CharacterSkinModel& model = ModelController::Instance().CharacterSkinModel();
    for (auto& character : skinnableCharacters_) {
        if (!character) continue;
        const std::vector<CharacterSkinModel::SkinEntry*> skins =
            model.FindAllCharacterSkins(ResolveCharacterType(character->SkeletonType()));
        if (skins.empty()) continue;
        // Each skeleton draws for itself, so two skeletons of one character can get different
        // skins.
        ApplyCharacterSkin(*character, RandomUtils::GetRandom(skins), SkinnableSkeleton::SkinPart::BOTH);
    }
}

void CharacterSkinManager::UseSkin(CharacterSkinModel::SkinEntry* characterSkin,
                                   SkinnableSkeleton::SkinPart skinPart) {
    for (auto& character : skinnableCharacters_)
        if (character) ApplyCharacterSkin(*character, characterSkin, skinPart);
}

void CharacterSkinManager::OnMessage(const SkinChange& message) {
    // A change that arrives while sync is off is not remembered; turning sync on later dresses
    // nobody until the next change or a UseUserSkins call.
    if (autoSyncWithCurrentModelSkin_) UseSkin(message.skinEntry, SkinnableSkeleton::SkinPart::BOTH);
}

}  // namespace game
