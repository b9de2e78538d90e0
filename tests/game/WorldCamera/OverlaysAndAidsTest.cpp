// The iris overlay, random idle animations, the camera-follow events (which move nothing) and the
// editor aids beside the world camera.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/Events/GameplayEvents.h"
#include "game/GameTypes.h"
#include "game/WorldCamera/FadeHole.h"
#include "game/WorldCamera/FadeHoleEditorTools.h"
#include "game/WorldCamera/RandomSkeletonAnimation.h"
#include "game/WorldCamera/WorldCameraController.h"
#include "game/WorldCamera/WorldCameraSafeArea.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/AnimationReferenceAsset.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "platform/skeleton/SkeletonJson.h"
#include "tests/support/World.h"

namespace {

engine::SpriteRenderer* Piece(engine::GameObject* parent, const char* name, float widthPixels) {
    auto* r = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::SpriteRenderer>();
    r->sprite = "black";
    r->spriteWidth = r->spriteHeight = widthPixels;
    r->pixelsPerUnit = 100;
    return r;
}

// A hole art of radius 5.12 and four side pieces of 4-unit sprites scaled to 100 units.
class FadeHoleTest : public ::testing::Test {
protected:
    // The object stays inactive while the pieces and the colour are assigned, and is activated
    // last so that the component wakes with its references in place. The first checks of the case
    // read the side scale and the hidden art without a step, so they depend on this order.
    void SetUp() override {
        game::RegisterTypes(world.rt().Types());
        auto* go = engine::GameObject::Create("FadeHole");
        go->SetActive(false);
        holeArt = Piece(go, "Hole", 1024);
        fade = go->AddComponent<game::FadeHole>();
        fade->hole = holeArt->transform();
        fade->holeSpriteRenders = {holeArt};
        fade->sideN.renderer = n = Piece(go, "N", 400);
        fade->sideE.renderer = e = Piece(go, "E", 400);
        fade->sideS.renderer = s = Piece(go, "S", 400);
        fade->sideW.renderer = w = Piece(go, "W", 400);
        fade->color = {0.1f, 0.2f, 0.3f, 1};
        go->SetActive(true);
    }
    test::World world;
    game::FadeHole* fade = nullptr;
    engine::SpriteRenderer *holeArt = nullptr, *n = nullptr, *e = nullptr, *s = nullptr, *w = nullptr;
};

TEST_F(FadeHoleTest, OpeningSizesTheHoleAndPlacesTheSidesAroundIt) {
    EXPECT_FALSE(holeArt->enabled()) << "hidden until a frame asks otherwise";
    // 100 units wanted from a 4-unit sprite is a scale of 100 / 4 = 25.
    EXPECT_FLOAT_EQ(n->transform()->localScale().x, 25.f);
    struct Case {
        float factor;
        bool shown;
        float radius;
    };
    // The shown radii are 23 times the factor: 0.98 gives 22.54 and 0.5 gives 11.5. At 0.995 the
    // hole already counts as fully open and everything is hidden, while 0.98 still shows it, so
    // the cut-off lies between the two. The final 1 follows a shown frame and so covers hiding
    // again.
    const Case cases[] = {
        {0.995f, false, 0}, {0.98f, true, 22.54f}, {0.5f, true, 11.5f}, {0.f, true, 0.f}, {1.f, false, 0}};
    for (const Case& c : cases) {
        fade->holeSizeFactor = c.factor;
        world.Step();
        for (auto* r : {holeArt, n, e, s, w}) EXPECT_EQ(r->enabled(), c.shown) << c.factor;
        // In a hidden frame the radius in the table is a filler and the geometry is not checked.
        if (!c.shown) continue;
        EXPECT_NEAR(fade->HoleSize(), c.radius, 1e-4) << c.factor;
        EXPECT_NEAR(holeArt->transform()->localScale().x, c.radius / 5.12f, 1e-4) << c.factor;
        // The sides start 0.01 units inside the hole's edge, so they overlap the art instead of
        // just touching it. A side is 100 units long, so its centre lies 50 units further out:
        // radius 11.5 gives inner 11.49 and a distance of 61.49.
        const float inner = c.radius - 0.01f;
        const float d = 50 + inner;
        EXPECT_NEAR(n->transform()->localPosition().y, d, 1e-3) << c.factor;
        EXPECT_NEAR(s->transform()->localPosition().y, -d, 1e-3) << c.factor;
        EXPECT_NEAR(e->transform()->localPosition().x, d, 1e-3) << c.factor;
        EXPECT_NEAR(w->transform()->localPosition().x, -d, 1e-3) << c.factor;
        // East and west span the hole art's height; north and south keep their set-up scale.
        EXPECT_NEAR(e->transform()->localScale().y, 2 * inner / 4.f, 1e-4) << c.factor;
        EXPECT_FLOAT_EQ(n->transform()->localScale().y, 25.f) << c.factor;
        for (auto* r : {holeArt, n, e, s, w}) EXPECT_EQ(r->color, fade->color) << c.factor;
    }
}

class RandomSkeletonAnimationTest : public ::testing::Test {
protected:
    // Builds a one-bone skeleton with three one-second animations from JSON in memory, so no
    // content files are needed. The world's asset store owns the result, and data is a plain
    // pointer into it.
    void SetUp() override {
        game::RegisterTypes(world.rt().Types());
        const nlohmann::json doc = {
            {"bones", {{{"name", "root"}}}},
            {"animations",
             {{"idle", {{"duration", 1}}}, {"wave", {{"duration", 1}}}, {"jump", {{"duration", 1}}}}},
        };
        data = static_cast<skeleton::SkeletonDataAsset*>(world.rt().Assets().Add(
            "Test/Crowd", std::make_unique<skeleton::SkeletonDataAsset>(
                              skeleton::SkeletonJson::ReadSkeletonData(doc, "crowd"))));
    }
    // Makes a reference that uses the fixture's skeleton, hands its ownership to the asset store
    // and returns a plain pointer. The loops below add the same path again and again, and work
    // with the pointer returned rather than looking the path up.
    skeleton::AnimationReferenceAsset* Ref(const std::string& name) {
        auto a = std::make_unique<skeleton::AnimationReferenceAsset>();
        a->skeletonDataAsset = data;
        a->animationName = name;
        return static_cast<skeleton::AnimationReferenceAsset*>(
            world.rt().Assets().Add("Test/" + name, std::move(a)));
    }
    // A dancer made inactive so that the list is in place when it wakes.
    game::RandomSkeletonAnimation* Dancer(bool withSkeleton) {
        auto* go = engine::GameObject::Create("Dancer");
        go->SetActive(false);
        if (withSkeleton) go->AddComponent<skeleton::SkeletonAnimation>()->skeletonDataAsset = data;
        auto* r = go->AddComponent<game::RandomSkeletonAnimation>();
        // Playing reads track 1 as well, so the two numbers have to change together.
        r->track = 1;
        return r;
    }
    // Gives the name of the animation on track 1, or an empty string when the track has none. It
    // dereferences the skeleton component, so it suits only dancers made with withSkeleton set.
    std::string Playing(game::RandomSkeletonAnimation* r) {
        auto* state = r->GetComponent<skeleton::SkeletonAnimation>()->GetAnimationState();
        const skeleton::TrackEntry* e = state->GetCurrent(1);
        return e ? e->ToString() : "";
    }
    test::World world;
    skeleton::SkeletonDataAsset* data = nullptr;
};

TEST_F(RandomSkeletonAnimationTest, PicksAmongTheListedAnimationsOnItsTrack) {
    // One usable reference (the other empty) is always the one played.
    for (int i = 0; i < 5; ++i) {
        auto* r = Dancer(true);
        r->animations = {nullptr, Ref("wave")};
        r->gameObject()->SetActive(true);
        world.Step();
        EXPECT_EQ(Playing(r), "wave");
    }
    std::set<std::string> seen;
    // With even, independent picks, 40 dancers miss a given animation with a chance of (2/3)^40,
    // about 1 in 11 million, so the set should hold all three names without fixing a random seed.
    for (int i = 0; i < 40; ++i) {
        auto* r = Dancer(true);
        r->animations = {Ref("idle"), Ref("wave"), Ref("jump")};
        r->gameObject()->SetActive(true);
        world.Step();
        seen.insert(Playing(r));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"idle", "wave", "jump"}));
    auto* none = Dancer(true);
    none->gameObject()->SetActive(true);
    world.Step();
    EXPECT_EQ(Playing(none), "") << "an empty list plays nothing";
}

TEST_F(RandomSkeletonAnimationTest, WithoutASkeletonItRaisesAndAForeignAnimationIsReported) {
    auto* r = Dancer(false);
    r->animations = {Ref("idle")};
    r->gameObject()->SetActive(true);
    world.Step();
    EXPECT_TRUE(world.HasLogContaining("No animation state component was found on \"Dancer\""));

    skeleton::AnimationReferenceAsset* other = Ref("spin");
    // With its skeleton data cleared, "spin" no longer matches the dancer, while "idle" still
    // shares the dancer's data and must go unreported.
    other->skeletonDataAsset.Reset();
    auto* d = Dancer(true);
    d->animations = {Ref("idle"), other};
    // Called directly on a dancer that is still inactive, so the check cannot depend on the
    // component having woken.
    d->Validate();
    EXPECT_TRUE(world.HasLogContaining("Animation \"spin\" and \"Dancer\" do not use the same skeleton"));
    EXPECT_FALSE(world.HasLogContaining("Animation \"idle\""));
}

TEST(EditorAidsTest, RemoveThemselvesInTheGameAndOutlineTheSupportedFrames) {
    for (bool dev : {true, false}) {
        test::WorldOptions o;
        o.developmentMode = dev;
        test::World world(o);
        game::RegisterTypes(world.rt().Types());
        auto* go = engine::GameObject::Create("Camera");
        // A Ref turns false once its object is destroyed, so the removal can be read after the
        // step without touching a dead component.
        engine::Ref<game::WorldCameraSafeArea> area(go->AddComponent<game::WorldCameraSafeArea>());
        engine::Ref<game::FadeHoleEditorTools> tools(go->AddComponent<game::FadeHoleEditorTools>());
        world.Step();
        EXPECT_EQ(static_cast<bool>(area), dev) << "the safe-area outline stays only in the editor";
        EXPECT_FALSE(tools) << "the fade tools never stay while the game plays";
    }
    test::World world;
    auto* controller = engine::GameObject::Create("Cam")->AddComponent<game::WorldCameraController>();
    // The three outlines are the 10.8 by 19.2 reference fitted to 9:16, 3:4 and 9:21. The wider
    // 3:4 keeps the height and widens to 19.2 * 3 / 4 = 14.4; the taller 9:21 keeps the width and
    // grows to 10.8 * 21 / 9 = 25.2.
    const auto outlines = game::WorldCameraSafeArea::Outlines(*controller);
    EXPECT_NEAR(outlines[0].size.x, 10.8f, 1e-4);
    EXPECT_NEAR(outlines[1].size.x, 14.4f, 1e-4);
    EXPECT_NEAR(outlines[1].size.y, 19.2f, 1e-4);
    EXPECT_NEAR(outlines[2].size.x, 10.8f, 1e-4);
    EXPECT_NEAR(outlines[2].size.y, 25.2f, 1e-4);
}

class CameraFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::RegisterTypes(world.rt().Types());
        auto* go = engine::GameObject::Create("WorldCamera");
        cam = engine::GameObject::Create("Camera", go->transform())->AddComponent<engine::Camera>();
        cam->SetAspect(9.f / 16.f);
        auto* controller = go->AddComponent<game::WorldCameraController>();
        controller->camera = cam;
        controller->applyTransform = true;  // as the level scenes run it: the base pose is the rig's own
        hero = engine::GameObject::Create("Hero")->transform();
        // Off the origin on both axes, so a camera that moved towards the hero would leave 0 in x
        // and in y.
        hero->SetPosition({4, -2, 0});
        // One frame lets the controller settle the camera before a case raises an event.
        world.Step();
    }
    // Reaches the events through the shared instance, the same route game code would take, so the
    // cases do not hold an object of their own.
    const game::CameraEvents& Events() { return game::GameplayEvents::Instance().cameraEvents; }
    float CamX() const { return cam->transform()->position().x; }
    test::World world;
    engine::Camera* cam = nullptr;
    engine::Transform* hero = nullptr;
};

TEST_F(CameraFollowTest, StartingAndStoppingAFollowLeavesTheCameraWhereItIs) {
    Events().StartFollow(game::CameraFollowData(hero));
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_NEAR(CamX(), 0.f, 1e-4);
    EXPECT_NEAR(cam->transform()->position().y, 0.f, 1e-4);
    // The hero jumps to the other side of the origin, so a follow that tracked the object, or one
    // that had merely started late, would show up as a non-zero x.
    hero->SetPosition({-3, 1, 0});
    world.Step(0.1f);
    EXPECT_NEAR(CamX(), 0.f, 1e-4) << "nothing keeps with the object as it moves";

    // The stop must not move the camera either, neither towards the hero's last place nor back
    // from it.
    Events().StopFollow(game::CameraFollowData(hero));
    world.Step(0.5f);
    EXPECT_NEAR(CamX(), 0.f, 1e-4);
}

TEST_F(CameraFollowTest, WithNoListenerRaisingTheEventsDoesNothing) {
    // An empty callable tests false: nothing has subscribed, the world camera controller included.
    // The raises below therefore have to tolerate an empty event.
    EXPECT_FALSE(Events().OnStartFollow);
    EXPECT_FALSE(Events().OnStopFollow);
    auto* other = engine::GameObject::Create("Other")->transform();
    Events().StartFollow(game::CameraFollowData(hero));
    Events().StartFollow(game::CameraFollowData(other));
    // Destroyed within the call, not at the end of a frame, so the second follow's target is
    // already gone when the stop is raised and the world steps. The empty exception log at the end
    // shows that nothing reached for it.
    engine::DestroyImmediate(other->gameObject());
    Events().StopFollow(game::CameraFollowData(hero));
    world.Step(1.f);
    EXPECT_NEAR(CamX(), 0.f, 1e-4);
    EXPECT_TRUE(world.Logs(engine::LogType::Exception).empty());
}

}  // namespace
