// Skins on the characters' skeletons: whole and split outfits, the player's and random skins,
// following the selected skin, deferred and ignored applications, and the manager's checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/Common/Levels/Level192Logic.h"
#include "game/Common/Levels/StagePhaseSpecialHandler.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Timeline/StagePhaseInfo.h"
#include "platform/engine/Errors.h"
#include "tests/game/CharacterSkins/CharacterSkinWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::CharacterSkinManager;
using game::SkinnableSkeleton;
using Part = SkinnableSkeleton::SkinPart;
using Type = game::SkeletonAttachSet::SkeletonType;
using Character = game::PlayableCharacterDef::Type;

// Each test starts with one Zumbleroo and both views of Glimmerjay under a single root, with no
// manager yet. Inside the fixture, Character followed by a parenthesis calls the inherited helper,
// while Character::Zumbleroo still means the enum alias above, because a name before :: is looked
// up among types and namespaces only.
class CharacterSkinManagerTest : public skin_test::CharacterSkinWorld {
protected:
    void SetUp() override {
        root = engine::GameObject::Create("Level");
        // The object names matter: a skeleton's type is worked out from its name, so renaming one
        // of these can change which skins fit it.
        zb = Character("Zumbleroo", root->transform());
        front = Character("GlimmerjayFront", root->transform());
        back = Character("GlimmerjayBack", root->transform());
    }
    engine::GameObject* root = nullptr;
    SkinnableSkeleton *zb = nullptr, *front = nullptr, *back = nullptr;
};

// One call on the manager reaches every skeleton it holds, but a skin is put only on those of its
// own character. That is why the red dress changes both views of Glimmerjay and leaves the
// underwear on Zumbleroo.
TEST_F(CharacterSkinManagerTest, UserSkinsDressEveryCharacterAndASkinOfOneCharacterLeavesTheOtherAlone) {
    EXPECT_EQ(Shows(zb, "outfit/body_front"), "zumbleroo/outfit/default/body_front");
    CharacterSkinManager manager(*root->transform());
    EXPECT_TRUE(world.HasLog("Skinnable character objects: Zumbleroo, GlimmerjayFront, GlimmerjayBack"));
    manager.UseUserSkins();
    EXPECT_EQ(Shows(zb, "outfit/body_front"), "underwear/zumbleroo/body_front");
    EXPECT_EQ(Shows(zb, "outfit/shin_l"), "underwear/zumbleroo/shin_l");
    EXPECT_EQ(Shows(front, "outfit/pants"), "tracksuit/glimmerjayfront/pants");
    EXPECT_EQ(Shows(back, "outfit/body_below_butt"), "tracksuit/glimmerjayback/body_below_butt");
    EXPECT_EQ(Shows(zb, "head"), "zumbleroo/head");  // not an outfit part

    manager.UseSkin(Skin("GjRedDress"), Part::BOTH);
    EXPECT_EQ(Shows(front, "outfit/body"), "reddress/glimmerjayfront/body");
    EXPECT_EQ(Shows(back, "outfit/neck"), "reddress/glimmerjayback/neck");
    EXPECT_EQ(Shows(zb, "outfit/body_front"), "underwear/zumbleroo/body_front");
    // CurrentSkin gives the attach set made for that one skeleton type, not the skin as a whole,
    // so the front view reports GlimmerjayFront although the same dress also went to the back
    // view.
    EXPECT_EQ(front->CurrentSkin()->skeletonType, Type::GlimmerjayFront);
    EXPECT_EQ(zb->CurrentSkin()->atlas->name(), "ZbNakedUnderwear");
}

// TOP and BOTTOM are kept apart on each skeleton: after a tuxedo top and a denim bottom, arm_l
// comes from the first and leg_l from the second.
TEST_F(CharacterSkinManagerTest, SplitSkinsKeepTheirPartsUntilAWholeSkinReplacesBoth) {
    CharacterSkinManager manager(*root->transform());
    manager.UseSkin(Skin("ZbTuxedo"), Part::TOP);
    manager.UseSkin(Skin("ZbDenimJacket"), Part::BOTTOM);
    EXPECT_EQ(Shows(zb, "outfit/arm_l"), "tuxedo/zumbleroo/arm_l");
    EXPECT_EQ(Shows(zb, "outfit/leg_l"), "denim/zumbleroo/leg_l");
    manager.UseSkin(Skin("GjZebraStripes"), Part::TOP);
    // The back view counts its lower body panel as upper body.
    EXPECT_EQ(Shows(back, "outfit/body_below_butt"), "zebra/glimmerjayback/body_below_butt");
    // No Glimmerjay skin was put on before this one, so the parts that TOP does not cover still
    // show the yellow default.
    EXPECT_EQ(Shows(back, "outfit/leg_l"), "jay_back/outfit/yellow/leg_l");
    EXPECT_EQ(Shows(front, "outfit/pants"), "jay/outfit/yellow/pants");
    // One part from each half is read afterwards, as a whole skin has to push out both the tuxedo
    // top and the denim bottom.
    manager.UseSkin(Skin("ZbNakedUnderwear"), Part::BOTH);
    EXPECT_EQ(Shows(zb, "outfit/arm_l"), "underwear/zumbleroo/arm_l");
    EXPECT_EQ(Shows(zb, "outfit/leg_l"), "underwear/zumbleroo/leg_l");
}

// Skeletons are built from one shared data asset, so a skin must change only what belongs to the
// dressed skeleton. The manager is given zb alone, and both a skeleton that already existed and
// one made afterwards have to keep the default outfit.
TEST_F(CharacterSkinManagerTest, ASkinOnOneSkeletonNeverReachesAnotherMadeFromTheSameData) {
    SkinnableSkeleton* other = Character("Zumbleroo2");
    CharacterSkinManager manager(std::vector<SkinnableSkeleton*>{zb});
    manager.UseSkin(Skin("ZbTuxedo"), Part::BOTH);
    EXPECT_EQ(Shows(zb, "outfit/body_back"), "tuxedo/zumbleroo/body_back");
    EXPECT_EQ(Shows(other, "outfit/body_back"), "zumbleroo/outfit/default/body_back");
    // Returning to the setup pose takes the attachments from the data again, so a tuxedo written
    // into shared data would show up here even if the current pose had hidden it.
    other->SkelComp()->GetSkeleton()->SetSlotsToSetupPose();
    EXPECT_EQ(Shows(other, "outfit/body_back"), "zumbleroo/outfit/default/body_back");
    // A skeleton made later from the shared asset still wears the default outfit.
    EXPECT_EQ(Shows(Character("Zumbleroo3"), "outfit/arm_r"), "zumbleroo/outfit/default/arm_r");
}

// Following is off at first, so choosing the tuxedo leaves the underwear on. Once it is on, a new
// choice is worn at once, without stepping a frame.
TEST_F(CharacterSkinManagerTest, TheManagerFollowsTheSelectedSkinOnlyWhenAskedTo) {
    CharacterSkinManager manager(*root->transform());
    manager.UseUserSkins();
    Skins().SetCurrentSkin(Character::Zumbleroo, Skin("ZbTuxedo"));
    EXPECT_EQ(Shows(zb, "outfit/arm_r"), "underwear/zumbleroo/arm_r");
    manager.SetAutoSyncWithCurrentModelSkinEnabled(true);
    Skins().SetCurrentSkin(Character::Zumbleroo, Skin("ZbDenimJacket"));
    EXPECT_EQ(Shows(zb, "outfit/arm_r"), "denim/zumbleroo/arm_r");
    // Clearing the selection does not undress anybody: the last skin stays on.
    Skins().SetCurrentSkin(Character::Zumbleroo, nullptr);
    EXPECT_EQ(Shows(zb, "outfit/arm_r"), "denim/zumbleroo/arm_r");
    // Dispose ends the following, so the tuxedo chosen next never reaches the skeleton and denim
    // remains.
    manager.Dispose();
    Skins().SetCurrentSkin(Character::Zumbleroo, Skin("ZbTuxedo"));
    EXPECT_EQ(Shows(zb, "outfit/arm_r"), "denim/zumbleroo/arm_r");
}

TEST_F(CharacterSkinManagerTest, IgnoredDeferredAndMismatchedApplications) {
    // Set before the manager is made, so the red dress below passes the back view by while the
    // front view takes it.
    back->ignoreSkinChange = true;
    CharacterSkinManager manager(*root->transform());
    manager.UseSkin(Skin("GjRedDress"), Part::BOTH);
    EXPECT_EQ(back->CurrentSkin(), nullptr);
    EXPECT_EQ(Shows(back, "outfit/neck"), "jay_back/outfit/yellow/neck");

    // Before its skeleton exists a skin waits one frame; on an inactive object it never comes.
    engine::GameObject* late = engine::GameObject::Create("LateZumbleroo");
    // The animation component has to be added first, since a SkinnableSkeleton looks for one on
    // its object. It has no data asset yet, so there is no skeleton to dress when ApplySkin is
    // called.
    auto* anim = late->AddComponent<skeleton::SkeletonAnimation>();
    auto* lateSkin = late->AddComponent<SkinnableSkeleton>();
    game::SkeletonAttachSet* tuxedo = Skin("ZbTuxedo")->SkinDef()->RetrieveAttachSet(Type::Zumbleroo);
    lateSkin->ApplySkin(tuxedo, Part::BOTH);
    anim->skeletonDataAsset =
        engine::Resources::Load<skeleton::SkeletonDataAsset>("Characters/Skeletons/Zumbleroo");
    // This creates the skeleton, but the waiting skin is put on only by the next step, so the
    // default outfit is still seen in between.
    anim->Initialize();
    EXPECT_EQ(Shows(lateSkin, "outfit/leg_r"), "zumbleroo/outfit/default/leg_r");
    world.Step();
    EXPECT_EQ(Shows(lateSkin, "outfit/leg_r"), "tuxedo/zumbleroo/leg_r");

    zb->gameObject()->SetActive(false);
    anim->skeletonDataAsset = nullptr;
    zb->SkelComp()->skeletonDataAsset = nullptr;
    // Passing true forces a rebuild of a skeleton that already exists. With the asset cleared none
    // comes back, which puts zb in the same waiting state as the late skeleton, only on an
    // inactive object.
    zb->SkelComp()->Initialize(true);
    zb->ApplySkin(tuxedo, Part::BOTH);
    world.Step();
    EXPECT_EQ(zb->CurrentSkin(), nullptr);

    // The manager passes over skeletons of another character, but a direct ApplySkin with the
    // wrong type throws.
    EXPECT_TRUE(test::Throws<std::runtime_error>([&] { front->ApplySkin(tuxedo, Part::BOTH); },
                                                 [&](const std::runtime_error& e) {
                                                     EXPECT_STREQ(
                                                         e.what(),
                                                         "Cannot apply skin due to character type mismatch. "
                                                         "Skeleton type: GlimmerjayFront, skin type: "
                                                         "Zumbleroo. Object name: GlimmerjayFront");
                                                 }));
    // The refused tuxedo leaves the front view in the red dress it got at the start of this test.
    EXPECT_EQ(Shows(front, "outfit/body"), "reddress/glimmerjayfront/body");
}

// What counts is the parent, not the object's own flag. The shelved skeleton is switched off
// itself but has no disabled parent, so it is accepted and is still off afterwards.
TEST_F(CharacterSkinManagerTest, ASkeletonUnderAnInactiveParentCannotBeManaged) {
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    SkinnableSkeleton* inactive = Character("InactiveZumbleroo", hidden->transform());
    inactive->gameObject()->SetActive(false);
    SkinnableSkeleton* shelved = Character("ShelvedZumbleroo");
    shelved->gameObject()->SetActive(false);
    EXPECT_NO_THROW(CharacterSkinManager(std::vector<SkinnableSkeleton*>{shelved}));
    EXPECT_FALSE(shelved->gameObject()->activeSelf());
    // The parent goes off before the child is switched on, so the child's own flag is on and only
    // the parent can be the cause of the exception.
    hidden->SetActive(false);
    inactive->gameObject()->SetActive(true);
    EXPECT_TRUE(test::ThrowsWithMessage<std::runtime_error>(
        [&] { CharacterSkinManager manager(std::vector<SkinnableSkeleton*>{inactive}); },
        "Skeleton InactiveZumbleroo has a disabled parent object and thus cannot be initialized."));
    // A root without skinnable skeletons: nothing logged, nothing dressed, still on the bus.
    world.ClearLogs();
    CharacterSkinManager empty(*engine::GameObject::Create("Empty")->transform());
    empty.SetAutoSyncWithCurrentModelSkinEnabled(true);
    empty.UseUserSkins();
    // With following on, this change does reach the manager, which has nothing to dress and must
    // stay silent.
    Skins().SetCurrentSkin(Character::Glimmerjay, Skin("GjRedDress"));
    EXPECT_TRUE(world.Logs().empty());
}

TEST_F(CharacterSkinManagerTest, TheZebraLevelStainsTheTopUnlessTheZebraSkinIsOwned) {
    // The unowned case has to run first: both passes share one world, and a skin marked as
    // received stays so for the rest of the test.
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        SkinnableSkeleton* jay = Character(owned ? "OwnerJay" : "Jay");
        if (owned) Skins().SetSkinAsUserReceived("GjZebraStripes");
        auto* hook = engine::GameObject::Create("Level192")->AddComponent<game::Level192Logic>();
        // Assigned before the step, because the hook does its work on this skeleton during that
        // frame.
        hook->jaySkel = jay->SkelComp();
        world.Step();
        // The name is read from the skeleton's data, not from the pose on screen: body3 is the
        // stain, and an empty name means the slot holds nothing.
        EXPECT_EQ(jay->SkelComp()
                      ->GetSkeleton()
                      ->Data()
                      .FindSlot("outfit/body_above_boobs_dirty")
                      ->AttachmentName(),
                  owned ? "" : "body3");
    }
}

// The offer is never told about the manager. It marks the skin as received and selects it, and the
// manager, which follows the selection, then dresses zb.
TEST_F(CharacterSkinManagerTest, TheOutfitOfferGivesTheSkinAndPutsItOnTheDressedCharacters) {
    CharacterSkinManager manager(*root->transform());
    manager.UseUserSkins();
    manager.SetAutoSyncWithCurrentModelSkinEnabled(true);
    auto* offer = engine::Resources::Load<game::StagePhaseSpecialHandler>("Levels/Handlers/OfferZbTuxedo");
    ASSERT_NE(offer, nullptr);
    // Checked beforehand, as otherwise the ownership seen after the phase could have been there
    // all along.
    EXPECT_FALSE(Skin("ZbTuxedo")->IsUserReceived());
    const auto phase = game::StagePhaseInfo::CreateSuccess(
        0, 1, nullptr, -1, game::StagePhaseInfo::SuccessOptionType::Primary, offer);
    offer->OnPhaseStarted(3, 1, *phase);
    EXPECT_TRUE(Skin("ZbTuxedo")->IsUserReceived());
    EXPECT_EQ(Skins().GetCurrentSkin(Character::Zumbleroo), Skin("ZbTuxedo"));
    EXPECT_TRUE(world.HasLog("Skin \"ZbTuxedo\" is unlocked and applied."));
    EXPECT_EQ(Shows(zb, "outfit/body_front"), "tuxedo/zumbleroo/body_front");
}

// Either outcome passes: the exception may come out of AddComponent, where its exact text is
// compared, or be caught on the way and logged, where the log line only has to contain that text.
TEST_F(CharacterSkinManagerTest, ASkinnableSkeletonNeedsASkeletonOnItsObject) {
    engine::GameObject* bare = engine::GameObject::Create("BareZumbleroo");
    try {
        bare->AddComponent<SkinnableSkeleton>();
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "No compatible skeleton animation component found on the object \"BareZumbleroo\"");
        return;
    }
    EXPECT_TRUE(world.HasLogContaining(
        "No compatible skeleton animation component found on the object \"BareZumbleroo\""));
}

struct NameCase {
    const char* name;
    Type type;
};

TEST(SkinnableSkeletonTest, TheObjectNameTellsTheSkeletonTypeAndTheUpperBody) {
    // Letter case is ignored. A name with Zumbleroo in it wins over Jay, as in ZumblerooAndJay,
    // and one that mentions neither, such as Hero, also gives Zumbleroo. Jay means the front view
    // unless the name also says back.
    const NameCase cases[] = {
        {"JayBack", Type::GlimmerjayBack},    {"jay_back_walk", Type::GlimmerjayBack},
        {"jay", Type::GlimmerjayFront},       {"GlimmerjayFront", Type::GlimmerjayFront},
        {"ZumblerooAndJay", Type::Zumbleroo}, {"Hero", Type::Zumbleroo},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(SkinnableSkeleton::TryResolveCharacterType(c.name), c.type) << c.name;
    EXPECT_TRUE(SkinnableSkeleton::CheckTopPart(Type::Zumbleroo, "zumbleroo/outfit/default/forearm_r"));
    EXPECT_FALSE(SkinnableSkeleton::CheckTopPart(Type::Zumbleroo, "zumbleroo/outfit/default/leg_l"));
    EXPECT_FALSE(SkinnableSkeleton::CheckTopPart(Type::GlimmerjayFront, "jay/outfit/yellow/pants"));
    EXPECT_FALSE(SkinnableSkeleton::CheckTopPart(Type::GlimmerjayFront, "Jay/outfit/yellow/body"));
    // The same path ending as in the split skin test: for the back view this panel belongs to the
    // upper body.
    EXPECT_TRUE(
        SkinnableSkeleton::CheckTopPart(Type::GlimmerjayBack, "jay_back/outfit/yellow/body_below_butt"));
    // A value outside the enum is refused and does not fall back to some character.
    EXPECT_THROW(SkinnableSkeleton::CheckTopPart(static_cast<Type>(5), "x"),
                 engine::ArgumentOutOfRangeException);
    EXPECT_THROW(CharacterSkinManager::ResolveCharacterType(static_cast<Type>(5)),
                 engine::ArgumentOutOfRangeException);
    EXPECT_EQ(CharacterSkinManager::ResolveCharacterType(Type::GlimmerjayBack), Character::Glimmerjay);
}

// One seeded run of the game that draws random skins.
class SeededSkins : public skin_test::CharacterSkinWorld {
public:
    // Objects of this class are made by hand, so the test framework never calls SetUp or TearDown
    // on them. TestBody is pure virtual in the base, and the empty override is what allows
    // creating one.
    explicit SeededSkins(uint32_t seed) : CharacterSkinWorld(seed) {}
    void TestBody() override {}
    // The skin drawn for Zumbleroo, by its atlas.
    std::string Draw() {
        SkinnableSkeleton* zb = Character("Zumbleroo");
        SkinnableSkeleton* jay = Character("Jay");
        CharacterSkinManager manager(std::vector<SkinnableSkeleton*>{zb, jay});
        // Draws for both characters, and the next line relies on Jay having been dressed, since it
        // reads through CurrentSkin.
        manager.UseRandomSkins();
        EXPECT_EQ(jay->CurrentSkin()->skeletonType, Type::GlimmerjayFront);
        return zb->CurrentSkin()->atlas->name();
    }
};

TEST(RandomSkins, ASeedDrawsTheSameSkinsEveryRunAndSeedsReachSeveralSkins) {
    std::set<std::string> drawn;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        std::string first, second;
        {
            // The block destroys the first world before the second is built, so the second draw
            // depends on the seed and not on anything left over.
            SeededSkins run(seed);
            first = run.Draw();
        }
        {
            SeededSkins run(seed);
            second = run.Draw();
        }
        EXPECT_EQ(first, second) << seed;
        drawn.insert(first);
    }
    // Six seeds give between one and six different names in the set, and this fails only if all
    // six drew the same skin.
    EXPECT_GT(drawn.size(), 1u);
    // An rfind that may start only at position 0 is a prefix test: whatever the seed, Zumbleroo
    // must get a skin whose atlas name begins with Zb.
    for (const std::string& atlas : drawn) EXPECT_EQ(atlas.rfind("Zb", 0), 0u) << atlas;
}

}  // namespace
