/*
 * Checks the no-connection popup through the manager that creates it from the game's template. A
 * test calls Show, runs a frame, and then closes the popup by the manager's Hide, by a tap on OK
 * or by the popup's own Hide. The manager's Hide runs the close callback, while the popup's own
 * Hide does not. Closing takes effect with a frame, so the checks step the world before they
 * expect the popup to be gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/Common/UI/NoConnectionPopup.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "tests/game/Common/WidgetWorld.h"

namespace {

using game::NoConnectionPopup;
using ::testing::ElementsAre;

class NoConnectionPopupTest : public gametest::WidgetWorld {
protected:
    NoConnectionPopupTest() {
        MakeAudio();
        canvas = MakeCanvas();
        manager.popupPrefab = engine::Resources::Load<engine::Prefab>("UI/NoConnectionPopup")
                                  ->Root()
                                  ->GetComponent<NoConnectionPopup>();
        manager.popupHost = canvas;
        // Anything played during setup is cleared after this frame, because the tests compare the
        // whole list of clips.
        world.Step();
        audio::AudioSystem::Current().ClearHistory();
    }
    // Counts popups in the whole world rather than asking the manager, so a second one it had lost
    // track of would be noticed.
    int PopupCount() const { return static_cast<int>(engine::FindObjectsOfType<NoConnectionPopup>().size()); }
    // Taps the middle of the button on screen, so the press goes through input; the caller must
    // step the world for it to arrive.
    void PressOk() {
        auto* btn = manager.PopupInstance()->btnOk.Get();
        ASSERT_NE(btn, nullptr);
        world.Tap(btn->rectTransform()->WorldRect().center());
    }

    ui::RectTransform* canvas = nullptr;
    NoConnectionPopup::Manager manager;
};

TEST_F(NoConnectionPopupTest, OneLivePopupKeepsTheFirstCloseCallback) {
    std::vector<int> closed;
    manager.Show([&] { closed.push_back(1); });
    // The second Show finds a live popup: its callback is dropped and no second "Popup" clip
    // plays.
    manager.Show([&] { closed.push_back(2); });
    world.Step();
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_EQ(manager.PopupInstance()->transform()->parent(), canvas);
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Popup"));

    manager.Hide();
    manager.Hide();
    world.Step();
    EXPECT_THAT(closed, ElementsAre(1));
    EXPECT_FALSE(manager.IsShown());
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(NoConnectionPopupTest, OkPlaysTheClickAndClosesFromTheNextFrame) {
    manager.Show();
    world.Step();
    std::vector<bool> shownAtClick;
    // Records whether the popup still counts as shown while the click is being delivered, which it
    // must.
    manager.PopupInstance()->onOkButtonClick.AddListener([&] { shownAtClick.push_back(manager.IsShown()); });

    PressOk();
    world.Step();
    EXPECT_THAT(shownAtClick, ElementsAre(true));
    EXPECT_FALSE(manager.IsShown());
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Popup", "Click"));
    EXPECT_THAT(Haptics(), ElementsAre("LightImpact", "LightImpact"));

    manager.Show();  // a new popup once the old one is gone
    world.Step();
    EXPECT_TRUE(manager.IsShown());
    EXPECT_EQ(PopupCount(), 1);
}

TEST_F(NoConnectionPopupTest, HidingTwiceOrWhileNothingShowsDoesNothing) {
    int closed = 0;
    manager.Hide();
    manager.Show([&] { ++closed; });
    world.Step();
    NoConnectionPopup* popup = manager.PopupInstance();
    popup->Hide();
    popup->Hide();
    EXPECT_TRUE(popup->IsHiding());
    EXPECT_TRUE(manager.IsShown());  // gone at the end of the frame
    world.Step();
    EXPECT_FALSE(manager.IsShown());
    manager.Hide();
    EXPECT_EQ(closed, 0);  // the popup closed itself; the manager never did
}

}  // namespace
