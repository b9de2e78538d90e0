/*
 * Drives a world camera one frame at a time and checks the pose and size that come out. Each frame
 * the controller starts from a base pose, passes it through its processors in ascending order and
 * writes the result to the camera; the proxy, the banner shift and the shake all act through that
 * chain. With applyTransform set, the base is the controller's own transform, otherwise the
 * camera's current pose, so offsets then build up from frame to frame. The banner cases also
 * depend on the shared ads state and on stored progress, which the fixture prepares.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Config/GameConfigWrapper.h"
#include "game/Core/Messenger/Messenger.h"
#include "game/GameTypes.h"
#include "game/Services/Ads/GameAds.h"
#include "game/WorldCamera/BannerCameraShiftProcessor.h"
#include "game/WorldCamera/ShakeCameraProcessor.h"
#include "game/WorldCamera/WorldCameraController.h"
#include "game/WorldCamera/WorldCameraProxy.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "tests/support/World.h"

namespace {

using game::CamTransform;
using game::WorldCameraController;

class WorldCameraTest : public ::testing::Test {
protected:
    // Takes no step, so a case can still set applyTransform or add processors before the first
    // frame. The banner needs the stored stage, 100, to have reached the configured one, 1.
    void SetUp() override {
        game::RegisterTypes(world.rt().Types());
        // Far enough into the game for the banner to show.
        engine::PlayerPrefs::SetInt(game::GameAds::PREF_KEY_MAX_REACHED_GLOBAL_STAGE, 100);
        game::GameConfigWrapper::GetConfig().adsShowBannerFromGlobalStage = 1;
        auto* go = engine::GameObject::Create("WorldCamera");
        cam = engine::GameObject::Create("Camera", go->transform())->AddComponent<engine::Camera>();
        cam->SetAspect(9.f / 16.f);
        controller = go->AddComponent<WorldCameraController>();
        controller->camera = cam;
    }
    test::World world;
    engine::Camera* cam = nullptr;
    WorldCameraController* controller = nullptr;
};

TEST_F(WorldCameraTest, ReferenceRectangleFitsEveryScreen) {
    struct Case {
        float aspect;
        float width, height, orthoSize;
    };
    // The view is the smallest of the given aspect that covers 10.8 by 19.2. At 3:4 the height
    // stays and the width becomes 19.2 * 0.75 = 14.4; at 9:21 the width stays and the height
    // becomes 10.8 * 21 / 9 = 25.2. The orthographic size is half the height, so 25.2 gives 12.6.
    const Case cases[] = {
        {9.f / 16.f, 10.8f, 19.2f, 9.6f},
        {3.f / 4.f, 14.4f, 19.2f, 9.6f},
        {9.f / 21.f, 10.8f, 25.2f, 12.6f},
    };
    for (const Case& c : cases) {
        cam->SetAspect(c.aspect);
        world.Step();
        EXPECT_NEAR(controller->CurrentWidth(), c.width, 1e-4) << c.aspect;
        EXPECT_NEAR(controller->CurrentHeight(), c.height, 1e-4) << c.aspect;
        EXPECT_NEAR(cam->orthographicSize, c.orthoSize, 1e-4) << c.aspect;
    }
}

// Records the passes it sees and can change the chain from inside one.
struct Probe : WorldCameraController::ICamTransformProcessor {
    Probe(std::string n, int o, std::vector<std::string>& l) : name(std::move(n)), order(o), log(l) {}
    int GetOrder() const override { return order; }
    void OnAddedToController(WorldCameraController&) override { log.push_back("+" + name); }
    void OnRemovedFromController(WorldCameraController&) override { log.push_back("-" + name); }
    // Logs its name before running the hook, so callbacks caused by the hook appear after it in
    // the log.
    CamTransform ProcessCamTransform(CamTransform t, float, float) override {
        log.push_back(name);
        if (onPass) onPass();
        t.x += dx;
        t.scale *= scaleBy;
        return t;
    }
    std::string name;
    int order;
    std::vector<std::string>& log;
    std::function<void()> onPass;
    float dx = 0;
    float scaleBy = 1;
};

TEST_F(WorldCameraTest, ChainRunsByOrderAndChangesDuringAPassWaitForItsEnd) {
    std::vector<std::string> log;
    // Declared and added out of order, so the sequence seen below can come only from the order
    // values.
    Probe late("late", 1000, log), early("early", 0, log), proxy("proxy", 5, log), added("added", 1, log);
    controller->AddCamTransformProcessor(&late);
    controller->AddCamTransformProcessor(&early);
    controller->AddCamTransformProcessor(&proxy);
    early.onPass = [&] {
        controller->AddCamTransformProcessor(&added);
        controller->RemoveCamTransformProcessor(&late);
        early.onPass = nullptr;
    };
    // Drops the "+" entries of the three direct additions, which were made outside a pass and took
    // effect at once.
    log.clear();
    world.Step();
    // "late" still runs although it was removed earlier in the pass, and "added" does not run
    // although its order, 1, falls right after "early". Both changes, with their callbacks, come
    // once the pass is over.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "proxy", "late", "+added", "-late"}));
    log.clear();
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "added", "proxy"}));

    // Removing one that is not there calls nothing.
    log.clear();
    controller->RemoveCamTransformProcessor(&late);
    EXPECT_TRUE(log.empty());
}

TEST_F(WorldCameraTest, PoseScaleMultipliesTheSizeButNotTheReportedSize) {
    std::vector<std::string> log;
    Probe zoom("zoom", 0, log);
    zoom.scaleBy = 2;
    zoom.dx = 1.5f;
    controller->AddCamTransformProcessor(&zoom);
    world.Step();
    // Here 19.2 is half the zoomed height, 9.6 * 2; the next line's 19.2 is the full height
    // without the zoom.
    EXPECT_NEAR(cam->orthographicSize, 19.2f, 1e-4);
    EXPECT_NEAR(controller->CurrentHeight(), 19.2f, 1e-4);
    EXPECT_NEAR(cam->transform()->position().x, 1.5f, 1e-5);
    // Without applyTransform the next base pose is the camera's own: the offset builds up.
    world.Step();
    EXPECT_NEAR(cam->transform()->position().x, 3.f, 1e-5);
    const engine::Rect bounds = controller->CurrentBounds();
    // The rectangle starts at its lower left corner and uses the unzoomed size: 3 - 10.8 / 2 =
    // -2.4 and 0 - 19.2 / 2 = -9.6.
    EXPECT_NEAR(bounds.x, 3.f - 5.4f, 1e-4);
    EXPECT_NEAR(bounds.y, -9.6f, 1e-4);
}

TEST_F(WorldCameraTest, ProxyCarriesTheCameraAndTheBannerShiftAddsToIt) {
    controller->applyTransform = true;
    auto* shift = controller->gameObject()->AddComponent<game::BannerCameraShiftProcessor>();
    shift->camShift = {0, -0.1f};
    auto* proxyGo = engine::GameObject::Create("CameraRig");
    proxyGo->transform()->SetPosition({2, 3, 0});
    proxyGo->transform()->SetLocalScale({1.5f, 1, 1});
    proxyGo->AddComponent<game::WorldCameraProxy>();
    world.Step();
    EXPECT_NEAR(cam->transform()->position().x, 2.f, 1e-5);
    EXPECT_NEAR(cam->transform()->position().y, 3.f, 1e-5);
    // The proxy's x scale alone widens the view, to 9.6 * 1.5 = 14.4, although its y scale was set
    // to 1.
    EXPECT_NEAR(cam->orthographicSize, 9.6f * 1.5f, 1e-4);
    EXPECT_EQ(proxyGo->transform()->localScale().y, 1.5f);  // made uniform after the frame

    // The banner shows: the camera slides down a tenth of the visible height over 0.5 s.
    game::GameAds::Instance().ShowBanner();
    world.RunFor(0.6f);
    // The shift is a fraction of the unscaled height: 0.1 * 19.2 = 1.92, not 2.88 as it would be
    // with the proxy's 1.5 applied.
    EXPECT_NEAR(cam->transform()->position().y, 3.f - 1.92f, 1e-3);

    // Hidden again mid-slide: it slides back from the partial shift.
    game::GameAds::Instance().ShowBanner();
    game::GameAds::Instance().HideBanner();
    world.RunFor(0.25f);
    const float partial = shift->CurrentCamShift().y;
    EXPECT_GT(partial, -0.1f);
    EXPECT_LT(partial, 0.f);
    game::GameAds::Instance().ShowBanner();
    world.Step();
    // The new slide has to begin at the partial shift, without a jump to either end; the small
    // tolerance allows for a first step that has barely moved.
    EXPECT_LT(shift->CurrentCamShift().y, partial + 1e-6f);
    EXPECT_GT(shift->CurrentCamShift().y, -0.1f);

    // Disabling the proxy hands the camera back to the controller's own transform.
    proxyGo->SetActive(false);
    world.RunFor(0.6f);
    // Only x is compared, because the banner is showing again and still shifts y.
    EXPECT_NEAR(cam->transform()->position().x, 0.f, 1e-5);
}

TEST_F(WorldCameraTest, BannerShiftFollowsTheBannerAsATable) {
    controller->applyTransform = true;
    auto* shift = controller->gameObject()->AddComponent<game::BannerCameraShiftProcessor>();
    shift->camShift = {0.05f, -0.1f};
    struct Case {
        bool banner;
        float x, y;
    };
    // 9:16: the visible frame is 10.8 by 19.2.
    const Case cases[] = {{true, 0.54f, -1.92f}, {false, 0, 0}, {true, 0.54f, -1.92f}};
    for (const Case& c : cases) {
        if (c.banner)
            game::GameAds::Instance().ShowBanner();
        else
            game::GameAds::Instance().HideBanner();
        // Longer than the 0.5 s slide, so the camera is at rest when it is read.
        world.RunFor(0.6f);
        EXPECT_NEAR(cam->transform()->position().x, c.x, 1e-4) << c.banner;
        EXPECT_NEAR(cam->transform()->position().y, c.y, 1e-4) << c.banner;
    }
}

TEST_F(WorldCameraTest, ShakeReplacesARunningShakeAndLeavesAfterRecovering) {
    controller->applyTransform = true;
    game::ShakeCameraProcessor first(0.8f), second(1.5f);
    controller->AddCamTransformProcessor(&first);
    controller->AddCamTransformProcessor(&second);
    ASSERT_EQ(controller->TransformProcessors().size(), 1u);
    EXPECT_EQ(controller->TransformProcessors()[0], &second);
    // Trauma is capped at 1, so 1.5 reads as 1, and the 0.8 of the replaced shake is not added to
    // it.
    EXPECT_FLOAT_EQ(second.Trauma(), 1.f);
    world.Step();
    EXPECT_NE(cam->transform()->position().x, 0.f);
    // Long enough for the trauma to run out. The shake then takes itself off the chain, and since
    // the base pose is the rig's own, no offset remains on the camera.
    world.RunFor(5);
    EXPECT_TRUE(controller->TransformProcessors().empty());
    EXPECT_NEAR(cam->transform()->position().x, 0.f, 1e-6);
}

TEST_F(WorldCameraTest, SecondControllerIsRefused) {
    engine::GameObject::Create("Other")->AddComponent<WorldCameraController>();
    EXPECT_TRUE(world.HasLogContaining("Only one instance of WorldCameraController is allowed per scene."));
    // The first controller registered as soon as it was added in SetUp, so it keeps the instance
    // although no frame has run.
    EXPECT_EQ(WorldCameraController::Instance(), controller);
}

}  // namespace
