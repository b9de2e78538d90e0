/*
 * Checks the lobby screen shown over a level before it is tapped to start. Whether it is visible
 * depends on the player's completed levels, so the tests record progress first and then enter a
 * level. They also cover coming back from a fail recap, and skipping the screen altogether.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Model/FailRecapModel.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterPopup.h"
#include "tests/game/Scenes/Gameplay/GameplayWorld.h"

namespace {

using game::GameplayScene;

class TapToPlayLobbyUiTest : public gameplaytest::GameplayWorld {
protected:
    // Read from the current scene at each call, since the first test enters two scenes in turn.
    game::TapToPlayGameplayLobbyUi* Ui() { return Scene()->tapToPlayUi.Get(); }
};

TEST_F(TapToPlayLobbyUiTest, HiddenForANewPlayerAndShownOnceALevelIsDone) {
    Open(GameplayScene::SceneParams::ForLevel(gameplaytest::FIRST));
    Step(2);
    EXPECT_FALSE(Ui()->IsUiVisible());
    EXPECT_EQ(Screen().find("\"Lobby\""), std::string::npos);

    // The completed level is recorded between the two scenes, so the second one is built with it.
    Data().TryUpdateMaxCompletedLevelIndex(gameplaytest::FIRST);
    Enter(GameplayScene::SceneParams::ForLevel(gameplaytest::SECOND));
    Step(2);
    EXPECT_TRUE(Ui()->IsUiVisible());
    EXPECT_NE(Screen().find("\"Lobby\""), std::string::npos);
    // No soft currency yet: the counter fades out, taking half a second of real time.
    EXPECT_FALSE(Ui()->softCcyIndicator->IsShown());
}

TEST_F(TapToPlayLobbyUiTest, TheRosterOpensOnceAndFocusesTheRecapComingBack) {
    Boot();
    Data().TryUpdateMaxCompletedLevelIndex(gameplaytest::FIRST);
    Enter(GameplayScene::SceneParams::ForLevel(gameplaytest::SECOND)
              .ReturnFromFailRecap(gameplaytest::FIRST, 1));
    Step(2);
    auto* roster = Ui()->failRecapRosterManager.ActivePopup();
    ASSERT_NE(roster, nullptr);  // reopened for the recap just watched
    // Asking again returns the popup that is already open instead of making a second one.
    EXPECT_EQ(Ui()->ShowFailRecapRoster(), roster);
    EXPECT_EQ(engine::FindObjectsOfType<game::FailRecapRosterPopup>().size(), 1u);
    EXPECT_NE(roster->FindFailItem(gameplaytest::FIRST, 1), nullptr);
}

TEST_F(TapToPlayLobbyUiTest, SkippedTapToPlayLeavesNoScreenAndNoLevelStartAd) {
    Open(GameplayScene::SceneParams::ForLevel(gameplaytest::FIRST).SkipTapToPlay(true));
    Step(3);
    EXPECT_EQ(Scene()->tapToPlayScreen.Get(), nullptr);
    // Without the screen there is also no advertisement at level start.
    EXPECT_EQ(ads->Count("ShowInterstitial ad_int_level_start"), 0);
    EXPECT_GT(engine::Time::timeScale(), 0.f);  // the level runs from the frame it loads
}

}  // namespace
