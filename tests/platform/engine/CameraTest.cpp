/*
 * Checks camera projection, main camera choice and sprite bounds against values worked out by
 * hand. The fixture owns a test world; SetScreen writes the screen size into its device and
 * MakeCamera builds a tagged camera. Table-driven tests push a point or a sprite through the
 * transform and compare the result within a tolerance. Nothing here steps a frame, so results must
 * reflect changes to screen, tag, enabled state or transform as soon as they are made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Screen coordinates run up to 2520, where neighbouring floats are about 0.00024 apart, so the
// tighter world tolerance would be smaller than one rounding step.
constexpr float PIXEL_TOLERANCE = 0.01f;
constexpr float WORLD_TOLERANCE = 1e-4f;

class CameraTest : public ::testing::Test {
protected:
    // The default tag makes the camera a candidate for Camera::main(); pass another tag to get one
    // that main() must skip.
    Camera* MakeCamera(const std::string& name, const std::string& tag = Camera::MAIN_CAMERA_TAG) {
        auto* go = GameObject::Create(name);
        go->tag = tag;
        return go->AddComponent<Camera>();
    }
    // Width and height are written straight to the device, so cameras that already exist must pick
    // up the new size by themselves.
    void SetScreen(int w, int h) {
        world.rt().Device().width = w;
        world.rt().Device().height = h;
    }
    test::World world;
};

TEST_F(CameraTest, WorldToScreenAndBack) {
    struct Case {
        const char* label;
        int screenW, screenH;
        float size;
        Vector3 camPos;
        float camRot;
        Vector3 world;
        Vector2 screen;
    };
    // The size is half the visible height in world units, so pixels per unit are screenH / (2 ×
    // size). Size 9.6 on 1920 pixels gives 100, and size 19.2 gives 50: the point (5.4, 9.6) then
    // lands at 540 + 270 = 810 and 960 + 480 = 1440.
    const Case cases[] = {
        {"9:16 centre", 1080, 1920, 9.6f, {0, 0, -10}, 0, {0, 0, 0}, {540, 960}},
        {"9:16 top right corner", 1080, 1920, 9.6f, {0, 0, -10}, 0, {5.4f, 9.6f, 0}, {1080, 1920}},
        {"9:16 bottom left corner", 1080, 1920, 9.6f, {0, 0, -10}, 0, {-5.4f, -9.6f, 0}, {0, 0}},
        {"3:4 shows wider", 1440, 1920, 9.6f, {0, 0, -10}, 0, {7.2f, 0, 0}, {1440, 960}},
        {"9:21 shows taller", 1080, 2520, 12.6f, {0, 0, -10}, 0, {5.4f, 12.6f, 0}, {1080, 2520}},
        {"size 2 halves the scale", 1080, 1920, 19.2f, {0, 0, -10}, 0, {5.4f, 9.6f, 0}, {810, 1440}},
        {"moved camera", 1080, 1920, 9.6f, {2, 3, -10}, 0, {2, 3, 0}, {540, 960}},
        {"moved camera, offset point", 1080, 1920, 9.6f, {2, 3, -10}, 0, {4.7f, 3, 0}, {810, 960}},
        // Turned a quarter anticlockwise, world up is screen right and world right is screen down.
        {"rotated 90, world up", 1080, 1920, 9.6f, {0, 0, -10}, 90, {0, 2.7f, 0}, {810, 960}},
        {"rotated 90, world right", 1080, 1920, 9.6f, {0, 0, -10}, 90, {4.8f, 0, 0}, {540, 480}},
        {"rotated 180 about a moved camera",
         1080,
         1920,
         9.6f,
         {1, 1, -10},
         180,
         {1 + 5.4f, 1 + 9.6f, 0},
         {0, 0}},
    };
    // Cameras from earlier rows stay in the world, so the loop works on its own pointer and not on
    // Camera::main().
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetScreen(c.screenW, c.screenH);
        Camera* cam = MakeCamera(c.label);
        cam->orthographicSize = c.size;
        cam->transform()->SetPosition(c.camPos);
        cam->transform()->SetRotationZ(c.camRot);

        const Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, PIXEL_TOLERANCE);
        EXPECT_NEAR(s.y, c.screen.y, PIXEL_TOLERANCE);
        EXPECT_NEAR(s.z, c.world.z - c.camPos.z, WORLD_TOLERANCE);  // depth in front of the camera

        // The z of s carries the depth, 10 in these rows, which is what lets the way back recover
        // the world z as well as x and y.
        const Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, WORLD_TOLERANCE);
        EXPECT_NEAR(back.y, c.world.y, WORLD_TOLERANCE);
        EXPECT_NEAR(back.z, c.world.z, WORLD_TOLERANCE);

        // Viewport coordinates are screen coordinates divided by the screen size, so 810 of 1080
        // pixels becomes 0.75.
        const Vector3 vp = cam->WorldToViewportPoint(c.world);
        EXPECT_NEAR(vp.x, c.screen.x / static_cast<float>(c.screenW), 1e-5f);
        EXPECT_NEAR(vp.y, c.screen.y / static_cast<float>(c.screenH), 1e-5f);
        const Vector3 fromVp = cam->ViewportToWorldPoint(vp);
        EXPECT_NEAR(fromVp.x, c.world.x, WORLD_TOLERANCE);
        EXPECT_NEAR(fromVp.y, c.world.y, WORLD_TOLERANCE);
    }
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    SetScreen(1080, 1920);
    Camera* cam = MakeCamera("Cam");
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
    SetScreen(1440, 1920);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
    // An explicit aspect overrides the screen's 0.75 until ResetAspect gives control back to the
    // screen.
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
    EXPECT_NEAR(cam->ViewportToWorldPoint({1, 0.5f, 0}).x, 10.f, WORLD_TOLERANCE);  // size 5 × aspect 2
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
    // The bounds span twice the size: 2 × 5 = 10 high, and 10 × 0.75 = 7.5 wide.
    const Rect r = cam->WorldBounds();
    EXPECT_FLOAT_EQ(r.width, 7.5f);
    EXPECT_FLOAT_EQ(r.height, 10.f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("Untagged", "Untagged");
    // Both this camera and the inactive one carry the main tag, so the null result below comes
    // from their state and not from their tag.
    Camera* disabled = MakeCamera("Disabled");
    disabled->SetEnabled(false);
    Camera* inactive = MakeCamera("Inactive");
    inactive->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main()->gameObject()->name(), "Second");
    // It was enabled last but created before Second, so creation order decides, not the order of
    // enabling.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);
    EXPECT_EQ(Camera::allCameras().size(), 3u);  // Untagged, Disabled and Second
}

TEST_F(CameraTest, SpriteBoundsFollowTheTransform) {
    struct Case {
        const char* label;
        Vector3 position;
        float rotation;
        Vector3 scale;
        Vector2 pivot;
        bool flipX;
        Rect bounds;
    };
    // A 200 × 100 pixel sprite at 100 pixels per unit is 2 × 1 units.
    const Case cases[] = {
        {"placed", {1, 1, 0}, 0, {1, 1, 1}, {0.5f, 0.5f}, false, Rect::MinMax(0, 0.5f, 2, 1.5f)},
        {"scaled", {1, 1, 0}, 0, {2, 2, 1}, {0.5f, 0.5f}, false, Rect::MinMax(-1, 0, 3, 2)},
        {"rotated a quarter",
         {0, 0, 0},
         90,
         {1, 1, 1},
         {0.5f, 0.5f},
         false,
         Rect::MinMax(-0.5f, -1, 0.5f, 1)},
        {"pivot at the corner", {0, 0, 0}, 0, {1, 1, 1}, {0, 0}, false, Rect::MinMax(0, 0, 2, 1)},
        {"flipped about a corner pivot", {0, 0, 0}, 0, {1, 1, 1}, {0, 0}, true, Rect::MinMax(-2, 0, 0, 1)},
    };
    // Bounds are the axis-aligned box around the turned and scaled sprite. A quarter turn swaps 2
    // × 1 into 1 × 2, and flipping about a corner pivot mirrors x from 0..2 to -2..0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* go = GameObject::Create(c.label);
        go->transform()->SetPosition(c.position);
        go->transform()->SetRotationZ(c.rotation);
        go->transform()->SetLocalScale(c.scale);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = "Panel";
        r->spriteWidth = 200;
        r->spriteHeight = 100;
        r->pivot = c.pivot;
        r->flipX = c.flipX;
        // The size in units comes from the pixels alone, so it stays 2 × 1 even in the row scaled
        // by 2.
        EXPECT_EQ(r->SpriteSizeUnits(), Vector2(2, 1));
        const Rect b = r->bounds();
        EXPECT_NEAR(b.xMin(), c.bounds.xMin(), WORLD_TOLERANCE);
        EXPECT_NEAR(b.yMin(), c.bounds.yMin(), WORLD_TOLERANCE);
        EXPECT_NEAR(b.xMax(), c.bounds.xMax(), WORLD_TOLERANCE);
        EXPECT_NEAR(b.yMax(), c.bounds.yMax(), WORLD_TOLERANCE);
    }
}

// No camera exists in this world, so visibility here depends on the sprite, the enabled flag and
// the active state, not on being in view.
TEST_F(CameraTest, SpriteVisibility) {
    auto* go = GameObject::Create("Sprite");
    auto* r = go->AddComponent<SpriteRenderer>();
    EXPECT_FALSE(r->isVisible());  // no sprite
    r->sprite = "Dot";
    EXPECT_TRUE(r->isVisible());
    r->SetEnabled(false);
    EXPECT_FALSE(r->isVisible());
    r->SetEnabled(true);
    go->SetActive(false);
    EXPECT_FALSE(r->isVisible());
}

}  // namespace
