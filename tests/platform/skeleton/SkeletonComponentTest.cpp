/*
 * Runs skeleton components inside a small test world, from loading their assets to being updated
 * by its frames. The fixture registers the skeleton types, loads the hero by resource path and
 * builds objects whose fields are set before they wake. Frames stepped by the world then drive the
 * components, and the tests read the results back through the animation state, the bones and the
 * material. They also cover shared and copied data, and rebuilding or failing while a component is
 * set up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/AnimationReferenceAsset.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonTypes.h"
#include "platform/skeleton/TexturedAttachment.h"
#include "tests/platform/skeleton/SkeletonFixture.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

using namespace skeleton;
using engine::Resources;
using ::testing::HasSubstr;

namespace {

class SkeletonComponents : public ::testing::Test {
protected:
    // The world is a member with its own initialiser, so it is already built when this body runs
    // and its type registry can be filled before a test loads content.
    SkeletonComponents() { skeleton::RegisterTypes(world.rt().Types()); }

    // The path is relative to the Resources folder of the content directory and has no extension.
    // Repeated calls return the same asset.
    SkeletonDataAsset* Hero() { return Resources::Load<SkeletonDataAsset>("Characters/Hero"); }

    // Fields are set before the object wakes, as content documents do.
    template <typename T>
    T* Make(const char* name, const char* animation, bool unscaled) {
        auto* go = engine::GameObject::Create(name);
        // Kept inactive until the fields are set, so that SetActive(true) wakes a complete
        // component. Callers use the animation state as soon as Make returns, without running a
        // frame first.
        go->SetActive(false);
        auto* c = go->AddComponent<T>();
        c->skeletonDataAsset = Hero();
        c->startingAnimation = animation;
        c->startingLoop = true;
        c->unscaledTime = unscaled;
        go->SetActive(true);
        return c;
    }

    // Static, because it supplies the initialiser of world and so runs before the fixture is fully
    // built.
    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = skeleton_test::DataPath("content").string();
        return o;
    }
    test::World world{Options()};
};

TEST_F(SkeletonComponents, AssetsLoadByPathOnceAndShareTheirMixes) {
    SkeletonDataAsset* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Resources::Load<SkeletonDataAsset>("Characters/Hero"), hero);
    EXPECT_EQ(hero->name(), "hero");
    auto* atlas = Resources::Load<AtlasAsset>("Characters/HeroAtlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(hero->GetAtlasAsset(), atlas);
    // Attachments draw the atlas's regions.
    auto* body =
        dynamic_cast<TexturedAttachment*>(hero->GetSkeletonData().DefaultSkin()->GetAttachment(0, "body"));
    ASSERT_NE(body, nullptr);
    // Compares addresses: the attachment refers to the atlas's own region, not to an equal copy of
    // it.
    EXPECT_EQ(body->Region(), atlas->FindRegion("hero/outfit/default/body"));
    const SkeletonData& d = hero->GetSkeletonData();
    EXPECT_FLOAT_EQ(hero->GetAnimationStateData()->GetMix(d.FindAnimation("idle"), d.FindAnimation("walk")),
                    0.2f);

    auto* walk = Resources::Load<AnimationReferenceAsset>("Characters/HeroWalk");
    ASSERT_NE(walk, nullptr);
    // The reference leads to the very animation object of the shared hero data, so it can be used
    // with states built on that asset.
    EXPECT_EQ(walk->GetAnimation(), d.FindAnimation("walk"));
    // A path without a file gives null, unlike a malformed file, which throws.
    EXPECT_EQ(Resources::Load<SkeletonDataAsset>("Characters/Nobody"), nullptr);
    EXPECT_EQ(Resources::Load<SkeletonDataAsset>("Characters/HeroAtlas"), nullptr);  // another kind

    // Two skeletons of one asset share its state data: a default mix set through one is seen by both.
    auto* a = Make<SkeletonAnimation>("A", "idle", false);
    auto* b = Make<SkeletonAnimation>("B", "idle", false);
    a->GetAnimationState()->Data().SetDefaultMix(0.4f);
    EXPECT_FLOAT_EQ(b->GetAnimationState()->Data().DefaultMix(), 0.4f);
}

TEST_F(SkeletonComponents, MalformedAssetsNameTheirFile) {
    struct Case {
        const char* path;
        const char* complaint;
    };
    for (const Case& c : {Case{"Broken/BadBone", "bone 'arm': \"rotation\" must be a number"},
                          Case{"Broken/MissingAtlas", "atlas \"Resources/Nowhere\" not found"}}) {
        EXPECT_TRUE(test::Throws<engine::ContentException>(
            [&] { Resources::Load<SkeletonDataAsset>(c.path); },
            [&](const engine::ContentException& e) {
                // The message gives the resource path with its extension, then the complaint, so
                // the faulty document can be found from the text alone.
                EXPECT_THAT(e.what(), HasSubstr(std::string(c.path) + ".json: ")) << c.path;
                EXPECT_THAT(e.what(), HasSubstr(c.complaint)) << c.path;
            }))
            << c.path;
    }
}

TEST_F(SkeletonComponents, WorldSkeletonsRunOnGameTimeAndUiSkeletonsOnRealTime) {
    auto* world_ = Make<SkeletonAnimation>("World", "wave", false);
    auto* ui = Make<SkeletonGraphic>("Ui", "wave", true);
    ASSERT_TRUE(world_->IsValid());
    EXPECT_EQ(world_->GetAnimationState()->GetCurrent(0)->ToString(), "wave");

    engine::Time::SetTimeScale(0);  // the story pauses while a puzzle runs
    // Ten frames of 0.05 s. Game time stands still at scale 0, while the component with
    // unscaledTime set still advances by the full 0.5 s.
    world.RunFor(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(world_->GetAnimationState()->GetCurrent(0)->TrackTime(), 0);
    EXPECT_NEAR(ui->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.5f, 1e-4);
    // Applied too: wave turns the arm (setup -90) by 45 degrees a second.
    EXPECT_NEAR(ui->FindBone("arm")->Rotation(), -90 + 22.5f, 1e-3);
    EXPECT_FLOAT_EQ(world_->FindBone("arm")->Rotation(), -90);

    engine::Time::SetTimeScale(1);
    world_->timeScale = 2;
    // The component's own scale multiplies game time: 0.5 s * 2 takes the world skeleton from 0 to
    // 1 s. The UI skeleton adds a plain 0.5 s to its earlier 0.5 s, so both arrive at 1 s.
    world.RunFor(0.5f, 0.05f);
    EXPECT_NEAR(world_->GetAnimationState()->GetCurrent(0)->TrackTime(), 1.f, 1e-4);
    EXPECT_NEAR(ui->GetAnimationState()->GetCurrent(0)->TrackTime(), 1.f, 1e-4);

    // Bone positions reach the scene through the object's transform (world transforms are kept current).
    world_->transform()->SetPosition({10, 0, 0});
    world_->transform()->SetLocalScale({2, 2, 1});
    Bone* head = world_->FindBone("head");
    const engine::Vector3 p = world_->BoneWorldPosition(*head);
    // The object's scale applies before its position: a head at height 4 in the skeleton lands at
    // 2 * 4 = 8 in the scene.
    EXPECT_NEAR(p.x, 10 + 2 * head->WorldX(), 1e-4);
    EXPECT_NEAR(p.y, 2 * head->WorldY(), 1e-4);
    EXPECT_NEAR(head->WorldY(), 4, 1e-4);
    EXPECT_EQ(world_->FindBone("tail"), nullptr);

    // Manual components move only when their owner advances them.
    ui->manualUpdate = true;
    world.RunFor(0.5f, 0.05f);
    EXPECT_NEAR(ui->GetAnimationState()->GetCurrent(0)->TrackTime(), 1.f, 1e-4);
    ui->Update(0.25f);
    EXPECT_NEAR(ui->GetAnimationState()->GetCurrent(0)->TrackTime(), 1.25f, 1e-4);
}

TEST_F(SkeletonComponents, PrefabCopiesBuildTheirOwnSkeletonAndMaterial) {
    auto* prefab = Resources::Load<engine::Prefab>("Effects/Burst");
    ASSERT_NE(prefab, nullptr);
    auto* first = engine::Instantiate(prefab->Root())->GetComponent<SkeletonGraphic>();
    auto* second = engine::Instantiate(prefab->Root())->GetComponent<SkeletonGraphic>();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsValid());
    EXPECT_NE(first->GetSkeleton(), second->GetSkeleton());
    EXPECT_EQ(first->GetSkeleton()->GetSkin()->Name(), "red");
    EXPECT_EQ(first->GetAnimationState()->GetCurrent(0)->ToString(), "jump");
    EXPECT_TRUE(first->unscaledTime);
    EXPECT_EQ(first->material.name, "BurstGlow");
    EXPECT_EQ(first->material.GetColor(Material::COLOR), engine::Color(1, 128 / 255.f, 0, 1));

    // A hue shift on one copy's material leaves the other and the template alone.
    float h, s, v;
    engine::Color::RGBToHSV(first->material.GetColor(), h, s, v);
    first->material.SetColor(Material::COLOR, engine::Color::HSVToRGB(h + 0.1f, s, v));
    // Would fail if the copies shared one material, since both sides would then show the shifted
    // colour.
    EXPECT_NE(first->material.GetColor(), second->material.GetColor());
    EXPECT_EQ(second->material.GetColor(),
              prefab->Root()->GetComponent<SkeletonGraphic>()->material.GetColor());
    // A property the material lacks is added by setting it; it need not be declared beforehand.
    EXPECT_FALSE(first->material.HasProperty("_Glow"));
    first->material.SetColor("_Glow", engine::Color::Red());
    EXPECT_EQ(first->material.GetColor("_Glow"), engine::Color::Red());

    // The template itself is never woken.
    EXPECT_FALSE(prefab->Root()->GetComponent<SkeletonGraphic>()->IsValid());
}

TEST_F(SkeletonComponents, ResetsAndListenerDrivenChangesDuringTheFrame) {
    auto* c = Make<SkeletonAnimation>("Hero", "jump", false);
    world.RunFor(0.5f, 0.1f);
    EXPECT_GT(c->FindBone("hip")->Y(), 2.5f);

    // The timeline jump's reset: every track emptied, the setup pose, and the next frame applies nothing.
    c->GetAnimationState()->ClearTracks();
    // Needed besides clearing the tracks: the state holds no pose of its own to undo, so the hip
    // would stay where jump last put it.
    c->GetSkeleton()->SetToSetupPose();
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(c->FindBone("hip")->Y(), 2);

    // A listener that rebuilds the component from inside the state's own update.
    c->startingAnimation = "walk";
    // Complete is raised while the state is updating, so Initialize rebuilds the component with
    // that update still running. The state must be fetched from the component again afterwards,
    // and it then plays the new starting animation.
    c->GetAnimationState()->SetAnimation(0, "blink", false)->Complete.AddListener([c](TrackEntry&) {
        c->Initialize(true);
    });
    world.RunFor(0.3f, 0.1f);
    ASSERT_TRUE(c->IsValid());
    EXPECT_EQ(c->GetAnimationState()->GetCurrent(0)->ToString(), "walk");

    // Without a data asset there is nothing to run, and nothing fails.
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<SkeletonGraphic>();
    world.Step(0.1f);
    EXPECT_FALSE(empty->IsValid());
    EXPECT_EQ(empty->GetAnimationState(), nullptr);

    // Unknown starting names surface as argument errors, logged by the frame loop's Awake.
    auto* go = engine::GameObject::Create("Bad");
    // Left inactive, so that the explicit Initialize call below is what throws and the error
    // reaches the test directly.
    go->SetActive(false);
    auto* bad = go->AddComponent<SkeletonAnimation>();
    bad->skeletonDataAsset = Hero();
    bad->startingAnimation = "moonwalk";
    EXPECT_THROW(bad->Initialize(), engine::ArgumentException);
    // A failed Initialize leaves the component not valid rather than half built.
    EXPECT_FALSE(bad->IsValid());
}

}  // namespace
