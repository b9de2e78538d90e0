/*
 * Puts separate skins on the top and bottom halves of the characters, for trying out combinations.
 * Both entry points get the skin manager from the scene, look up entries in the character skin
 * model and hand them to the manager one half at a time. One takes the two ids from the serialized
 * fields, the other draws from the skins of each character type.
 */
#include "game/Common/UI/Debug/SplitCharacterSkinTester.h"

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/Gameplay/GameplayScene.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"

namespace game {

namespace {
// The single gate for both entry points: a null result means there is nothing to dress, and the
// callers return before they touch the model.
CharacterSkinManager* SkinManagerOf(GameplayScene* scene) {
    if (!engine::Application::isPlaying() || !scene) return nullptr;
    return scene->CharacterSkinManager();
}
}  // namespace

void SplitCharacterSkinTester::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("gameplayScene", gameplayScene)("skinTop", skinTop)("skinBottom", skinBottom);
}

void SplitCharacterSkinTester::ApplySelectedSplitSkins() {
    CharacterSkinManager* manager = SkinManagerOf(gameplayScene.Get());
    if (!manager) return;
    const CharacterSkinModel& skins = ModelController::Instance().CharacterSkinModel();
    CharacterSkinModel::SkinEntry* top = skins.TryFindSkin(skinTop);
    CharacterSkinModel::SkinEntry* bottom = skins.TryFindSkin(skinBottom);
    if (!top) engine::Debug::LogError("Cannot find skin with ID: " + skinTop);
    if (!bottom) engine::Debug::LogError("Cannot find skin with ID: " + skinBottom);
    manager->UseSkin(top, SkinnableSkeleton::SkinPart::TOP);
    manager->UseSkin(bottom, SkinnableSkeleton::SkinPart::BOTTOM);
}

void SplitCharacterSkinTester::ApplyRandomSplitSkins() {
    CharacterSkinManager* manager = SkinManagerOf(gameplayScene.Get());
    if (!manager) return;
    const CharacterSkinModel& skins = ModelController::Instance().CharacterSkinModel();
    // Each character type gets its own pair, drawn from its own skins, so halves of different
    // characters are not mixed. The two draws are independent and may pick the same skin twice,
    // always so when the type has just one.
    for (PlayableCharacterDef::Type type :
         {PlayableCharacterDef::Type::Zumbleroo, PlayableCharacterDef::Type::Glimmerjay}) {
        const std::vector<CharacterSkinModel::SkinEntry*> all = skins.FindAllCharacterSkins(type);
        // A type without skins is skipped, as there is nothing to draw from.
        if (all.empty()) continue;
        CharacterSkinModel::SkinEntry* top = RandomUtils::GetRandom(all);
        CharacterSkinModel::SkinEntry* bottom = RandomUtils::GetRandom(all);
        manager->UseSkin(top, SkinnableSkeleton::SkinPart::TOP);
        manager->UseSkin(bottom, SkinnableSkeleton::SkinPart::BOTTOM);
    }
}

}  // namespace game
