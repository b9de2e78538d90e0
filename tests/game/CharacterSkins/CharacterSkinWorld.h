#pragma once
// The game's own content with the model root built, and character skeletons made from the
// characters' real skeleton data: what a slot shows is the region name its attachment draws.
#include <gtest/gtest.h>

#include <string>

#include "game/CharacterSkins/SkinnableSkeleton.h"
#include "game/GameTypes.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/ModelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TexturedAttachment.h"
#include "tests/support/World.h"

namespace skin_test {

class CharacterSkinWorld : public ::testing::Test {
protected:
    // A scene opened directly, as in development, builds the model root at start.
    explicit CharacterSkinWorld(uint32_t seed = 1, const char* scene = "Lobby") : world(Options(seed)) {
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        world.rt().Boot(scene);
        world.Step();
    }
    static test::WorldOptions Options(uint32_t seed) {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("../../content");
        o.seed = seed;
        return o;
    }
    static std::string SkeletonPath(const std::string& objectName) {
        switch (game::SkinnableSkeleton::TryResolveCharacterType(objectName)) {
            case game::SkeletonAttachSet::SkeletonType::GlimmerjayBack:
                return "Characters/Skeletons/GlimmerjayBack";
            case game::SkeletonAttachSet::SkeletonType::GlimmerjayFront:
                return "Characters/Skeletons/Glimmerjay";
            default:
                return "Characters/Skeletons/Zumbleroo";
        }
    }
    // A character skeleton object named so that its type resolves from the name.
    game::SkinnableSkeleton* Character(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* anim = go->AddComponent<skeleton::SkeletonAnimation>();
        anim->skeletonDataAsset = engine::Resources::Load<skeleton::SkeletonDataAsset>(SkeletonPath(name));
        anim->Initialize();
        return go->AddComponent<game::SkinnableSkeleton>();
    }
    // The region a slot of the skeleton shows ("" when none).
    static std::string Shows(game::SkinnableSkeleton* s, const std::string& slot) {
        skeleton::Skeleton* skel = s->SkelComp()->GetSkeleton();
        skeleton::Slot* found = skel->FindSlot(slot);
        if (!found) return "no slot " + slot;
        auto* textured = dynamic_cast<skeleton::TexturedAttachment*>(found->GetAttachment());
        return textured && textured->Region() ? textured->Region()->name : std::string();
    }
    game::CharacterSkinModel& Skins() { return game::ModelController::Instance().CharacterSkinModel(); }
    game::CharacterSkinModel::SkinEntry* Skin(const std::string& id) { return &Skins().FindSkinOrThrow(id); }

    test::World world;
};

}  // namespace skin_test
