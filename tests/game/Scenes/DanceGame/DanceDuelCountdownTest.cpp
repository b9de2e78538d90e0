// The countdown before a duel: 3, 2, 1 at 1.35 times real time with the game paused, a medium
// haptic per number, "0" and a heavy haptic at the end, and the camera shifted while it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Common/TimeScaleManager.h"
#include "game/Scenes/DanceGame/UI/DanceDuelCountdown.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Time.h"
#include "tests/game/Common/WidgetWorld.h"

namespace {

// Builds the countdown by hand: a prototype popup, the manager that shows it, and a camera rig for
// it to shift. No scene is loaded.
class DanceCountdownTest : public gametest::WidgetWorld {
protected:
    DanceCountdownTest() {
        auto* canvas = MakeCanvas();
        auto* proto = ui::RectTransform::CreateObject("CountdownProto", canvas);
        auto* label = ui::RectTransform::CreateObject("Count", proto)->gameObject()->AddComponent<ui::Text>();
        countdownPrefab = proto->gameObject()->AddComponent<game::DanceDuelCountdown>();
        countdownPrefab->lblCount = label;
        // Different values for x and y let the tests tell the axes apart: x must reach 1 and y
        // must reach 2.
        countdownPrefab->cameraShift = {1, 2};
        proto->gameObject()->SetActive(false);
        manager.popupPrefab = countdownPrefab;
        manager.popupHost = canvas;

        auto* camGo = engine::GameObject::Create("Camera");
        auto* cam = camGo->AddComponent<engine::Camera>();
        cameraController = engine::GameObject::Create("Rig")->AddComponent<game::WorldCameraController>();
        cameraController->camera = cam;
        cameraController->applyTransform = true;
    }
    // Reads through the popup instance, so call it only while the manager shows one.
    std::string Label() const { return manager.PopupInstance()->lblCount->text; }

    game::DanceDuelCountdown* countdownPrefab = nullptr;
    game::DanceDuelCountdown::Manager manager;
    game::WorldCameraController* cameraController = nullptr;
};

TEST_F(DanceCountdownTest, CountsThreeTwoOneInAboutTwoPointTwoSecondsOfRealTimeWithTheGamePaused) {
    int finished = 0;
    float finishedAt = -1;
    // Taken before Show, on the real-time clock, because game time stands still during the
    // countdown.
    const float start = engine::Time::realtimeSinceStartup();
    manager.Show(cameraController, 3, [&] {
        ++finished;
        finishedAt = engine::Time::realtimeSinceStartup() - start;
        // Hiding from inside the finish callback is part of the test: the manager must cope with
        // losing its popup at that point.
        manager.Hide();
    });
    // Had this call been accepted, its callback would add 100, so a final count of exactly 1
    // proves both that it was dropped and that the first callback ran once.
    manager.Show(cameraController, 3, [&] { finished += 100; });  // ignored while one is live
    std::vector<std::string> labels;
    // 200 frames are about 3.3 s, well past the expected 2.2 s, so a countdown that does not
    // finish ends in a failed check rather than an endless loop.
    for (int i = 0; i < 200 && !finished; ++i) {
        world.Step(1.f / 60);
        // A label is stored only when it changes. IsShown comes first because the callback may
        // have hidden the popup during this step, which is also why "0" is not in the expected
        // list.
        if (manager.IsShown() && (labels.empty() || labels.back() != Label())) labels.push_back(Label());
        if (i == 30) {
            EXPECT_EQ(engine::Time::timeScale(), 0.f);
        }
    }
    EXPECT_EQ(finished, 1);
    // 3 / 1.35 is about 2.222 s. The end can only be noticed on a frame, hence the tolerance of
    // one frame plus a little rounding.
    EXPECT_NEAR(finishedAt, 3 / 1.35f, 1.f / 60 + 1e-3f);
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(Haptics(),
              (std::vector<std::string>{"MediumImpact", "MediumImpact", "MediumImpact", "HeavyImpact"}));
    // The time scale and the camera are checked a little later, since the shift takes time to
    // return after Hide.
    world.RunFor(0.3f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(cameraController->TransformProcessors().empty());
}

TEST_F(DanceCountdownTest, HidingEarlyRaisesNothingAndTheShiftReturns) {
    int finished = 0;
    manager.Show(cameraController, 3, [&] { ++finished; });
    world.RunFor(0.5f);
    const auto* shift = manager.PopupInstance()->ShiftProcessor();
    EXPECT_FLOAT_EQ(shift->CurrentCamShift().x, 1);
    EXPECT_FLOAT_EQ(cameraController->Camera()->transform()->position().y, 2);
    // Fetched before Hide, because the popup is still read afterwards: it has to outlive Hide
    // while its camera shift runs back.
    auto* popup = manager.PopupInstance();
    manager.Hide();
    EXPECT_FALSE(manager.IsShown());
    world.RunFor(0.2f);
    EXPECT_LT(popup->ShiftProcessor()->CurrentCamShift().x, 1);
    // With the 0.7 s already run this makes 3.7 s, past the 2.2 s of a full countdown, so a
    // callback that survived Hide would have fired by now.
    world.RunFor(3);
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(cameraController->Camera()->transform()->position().x, 0);
}

}  // namespace
