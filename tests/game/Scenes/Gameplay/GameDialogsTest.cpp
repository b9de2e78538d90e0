/*
 * Exercises GameDialogManager's level-failed, revive and level-completed dialogs in a widget
 * world, with an ads service whose readiness and answers the tests control. The fixture builds a
 * manager from the real prefabs and writes its revive and level-failed events into one shared
 * list, so the tests can check the order and number of outcomes. InitFor has to run before a
 * dialog is shown, and stepping the world then moves the dialogs and their countdown along. Some
 * tests press buttons, others call the dialog's handlers or ad callbacks directly to produce late
 * or repeated input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Common/TimeScaleManager.h"
#include "game/Common/UI/LevelCompleted/LevelCompletedDialog.h"
#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Scenes/Gameplay/GameDialogManager.h"
#include "game/Scenes/Gameplay/GameplayMusicManager.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/game/Common/WidgetWorld.h"
#include "tests/game/Services/ServicesTestSupport.h"

namespace {

using game::GameDialogManager;
using game::LevelFailedDialog;
using game::LevelReviveDialog;
using ::testing::ElementsAre;

// Fetches the component from the prefab's own root, not from an instance. A prefab that does not
// load gives null here instead of a crash.
template <typename T>
T* Template(const std::string& path) {
    auto* prefab = engine::Resources::Load<engine::Prefab>(path);
    return prefab ? prefab->Root()->GetComponent<T>() : nullptr;
}

class GameDialogsTest : public gametest::WidgetWorld {
protected:
    GameDialogsTest() {
        MakeAudio();
        canvas = MakeCanvas();
        game::TimeScaleManager::Instance();
        // The fixture keeps its own handle to the service that GameAds calls, so a test can change
        // readiness or answer a request in the middle of a dialog.
        ads = std::make_shared<servicestest::HeldAdsService>();
        game::GameAds::Instance().SetOverrideService(ads);
        manager = ui::RectTransform::CreateObject("Dialogs", canvas)
                      ->gameObject()
                      ->AddComponent<GameDialogManager>();
        // Anchors from (0,0) to (1,1) stretch the manager over the whole canvas, so its dialogs
        // have the full area to lay out in.
        ui::RectTransform::Of(manager->gameObject())->SetAnchors({0, 0}, {1, 1});
        manager->levelReviveDialogPrefab = Template<LevelReviveDialog>("UI/Gameplay/LevelReviveDialog");
        manager->levelFailedZbDialog = Template<LevelFailedDialog>("UI/Gameplay/LevelFailedDialogZb");
        manager->levelFailedGjDialog = Template<LevelFailedDialog>("UI/Gameplay/LevelFailedDialogGj");
        manager->noConnectionPopupManager.popupPrefab =
            Template<game::NoConnectionPopup>("UI/NoConnectionPopup");
        manager->noConnectionPopupManager.popupHost = canvas;
        // Both events go into the same list: an empty list means nothing is decided yet, and a
        // repeated or contradictory outcome shows up as an extra entry.
        revives = manager->OnRevive.Subscribe([this] { outcomes.push_back("revive"); });
        fails = manager->OnLevelFailed.Subscribe([this] { outcomes.push_back("failed"); });
        world.Step();
    }

    void InitFor(int levelIndex) {
        auto info = game::ModelController::Instance().LevelRepoModel().GetLevel(levelIndex);
        manager->Init(
            std::make_shared<game::GameplayLiveData>(levelIndex, info), nullptr,
            engine::Resources::Load<engine::Prefab>("UI/LevelCompleted/LevelCompletedDialogZb")->Root(),
            nullptr);
    }

    // The revive dialog, once the level-failed dialog has completed (2 s of real time).
    LevelReviveDialog* OpenRevive(int levelIndex) {
        // On level 2 a test must set ads->rewardedReady before this call; without a ready ad no
        // revive dialog opens and the cast below returns null.
        InitFor(levelIndex);
        manager->ShowGameOver(true);
        world.RunFor(2.05f);
        return dynamic_cast<LevelReviveDialog*>(manager->LastPopup());
    }

    void Press(ui::Button* button) { world.Tap(button->rectTransform()->WorldRect().center()); }

    // The call log also holds other ad calls, so only entries equal to the whole string count;
    // each comparison adds 0 or 1.
    int RewardedCalls() const {
        int n = 0;
        for (auto& c : ads->calls) n += c == "ShowRewardedAd ad_rwd_stage_revive";
        return n;
    }

    ui::RectTransform* canvas = nullptr;
    std::shared_ptr<servicestest::HeldAdsService> ads;
    GameDialogManager* manager = nullptr;
    std::vector<std::string> outcomes;
    // Declared after outcomes and so destroyed before it, while the list their callbacks push into
    // still exists.
    engine::Subscription revives, fails;
};

// The level, the permission and the ad readiness are the inputs; the last two fields are the
// expected result.
struct GameOverCase {
    const char* name;
    int levelIndex;
    bool allowRevive;
    bool rewardedReady;
    bool offersRevive;
    // Read only when offersRevive is true; false then means the ad button is the one showing.
    bool freeButton;
};

class GameOverTest : public GameDialogsTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverTest, LevelFailedDialogThenReviveOrRestart) {
    const GameOverCase& c = GetParam();
    ads->rewardedReady = c.rewardedReady;
    InitFor(c.levelIndex);
    manager->ShowGameOver(c.allowRevive);
    world.Step();
    auto* failed = dynamic_cast<LevelFailedDialog*>(manager->LastPopup());
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);

    // 1.9 s stays short of the 2 s the failed dialog lasts, and the 0.15 s below brings the total
    // to at least 2.05 s, so the checks sit on both sides of the switch.
    world.RunFor(1.9f);  // real time runs while the game stands still
    EXPECT_TRUE(outcomes.empty());
    world.RunFor(0.15f);
    auto* revive = dynamic_cast<LevelReviveDialog*>(manager->LastPopup());
    // With no revive to offer, the failure is reported as soon as the failed dialog completes.
    if (!c.offersRevive) {
        EXPECT_THAT(outcomes, ElementsAre("failed"));
        EXPECT_EQ(revive, nullptr);
        EXPECT_FALSE(failed->IsHiding());  // stays up until the scene changes
        return;
    }
    ASSERT_NE(revive, nullptr);
    // With an offer on screen the outcome is still open, as the player has yet to answer.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(failed->IsHiding());
    world.Step();
    // Exactly one of the two buttons is active, whichever way the case goes.
    EXPECT_EQ(revive->btnReviveFree->gameObject()->activeSelf(), c.freeButton);
    EXPECT_EQ(revive->btnReviveAd->gameObject()->activeSelf(), !c.freeButton);
    const auto info = game::ModelController::Instance().LevelRepoModel().GetLevel(c.levelIndex);
    EXPECT_EQ(revive->lblReviveFree->text, info.levelRef->MainCharacter()->ui.reviveButtonText);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
}

// Level 1 gets a free revive even with no ad ready, while level 2 depends on the ad. The last case
// has a ready ad and a low level, so only allowRevive can be what stops the offer.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameOverTest,
    ::testing::Values(GameOverCase{"FreeBelowTheConfiguredLevel", 1, true, false, true, true},
                      GameOverCase{"RewardedWhenAnAdIsReady", 2, true, true, true, false},
                      GameOverCase{"NoOfferWithoutAnAd", 2, true, false, false, false},
                      GameOverCase{"NeverWhenNotAllowed", 0, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDialogsTest, CountdownShowsEverySecondAndTimesOutOnce) {
    LevelReviveDialog* revive = OpenRevive(1);
    ASSERT_NE(revive, nullptr);
    std::vector<std::string> shown;
    std::string last;
    // 30 steps of 0.25 s make 7.5 s, longer than the count from 5 to 0, so a second timeout would
    // add another "failed".
    for (int i = 0; i < 30; ++i) {
        world.Step(0.25f);
        // Only a changed label is recorded, so the several steps within one second leave a single
        // entry.
        if (revive->lblCount->text != last) shown.push_back(last = revive->lblCount->text);
    }
    EXPECT_THAT(shown, ElementsAre("5", "4", "3", "2", "1", "0"));
    EXPECT_THAT(outcomes, ElementsAre("failed"));
    EXPECT_LT(revive->imgCircleProgress->fillAmount, 0.1f);
}

TEST_F(GameDialogsTest, FreeReviveRaisesReviveAndHiddenDialogIgnoresClicks) {
    LevelReviveDialog* revive = OpenRevive(0);
    world.Step();
    Press(revive->btnReviveFree.Get());
    world.Step();
    EXPECT_THAT(outcomes, ElementsAre("revive"));
    manager->HideAll();
    // The handlers are called directly because the hidden dialog can still receive a late click;
    // the 6 s that follow would also expose a countdown left running.
    revive->OnCancelClick();
    revive->OnFreeReviveClick();
    world.RunFor(6);
    EXPECT_THAT(outcomes, ElementsAre("revive"));
    EXPECT_EQ(engine::FindObjectsOfType<LevelReviveDialog>().size(), 0u);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);  // its pause ends with it
}

TEST_F(GameDialogsTest, RewardedReviveStartsOneAdAndTheFirstAnswerDecides) {
    ads->rewardedReady = true;
    LevelReviveDialog* revive = OpenRevive(2);
    world.Step();
    Press(revive->btnReviveAd.Get());
    // The second press comes before the ad has answered and must not start another request.
    Press(revive->btnReviveAd.Get());
    world.Step();
    EXPECT_EQ(RewardedCalls(), 1);
    EXPECT_FALSE(revive->IsCountingDown());

    // Copying the held callback lets the test call it twice, with contradictory answers.
    auto answer = ads->open.front();
    answer(false);
    answer(true);     // a late second answer for the same request
    world.RunFor(6);  // the countdown does not come back
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

TEST_F(GameDialogsTest, EarnedRewardRevives) {
    ads->rewardedReady = true;
    LevelReviveDialog* revive = OpenRevive(2);
    world.Step();
    Press(revive->btnReviveAd.Get());
    world.Step();
    ads->Close(true);
    // The outcome is there as soon as the ad closes; no frame has to pass first.
    EXPECT_THAT(outcomes, ElementsAre("revive"));
}

TEST_F(GameDialogsTest, AdReviveWithoutAnAdShowsNoConnectionAndWaits) {
    ads->rewardedReady = true;
    LevelReviveDialog* revive = OpenRevive(2);
    world.Step();
    // The ad was ready when the dialog opened, which is why the ad button shows, but is gone by
    // the time it is pressed.
    ads->rewardedReady = false;
    Press(revive->btnReviveAd.Get());
    world.Step();
    EXPECT_TRUE(manager->noConnectionPopupManager.IsShown());
    EXPECT_EQ(RewardedCalls(), 0);
    world.RunFor(8);  // no countdown any more
    EXPECT_TRUE(outcomes.empty());
    // The dialog still takes an answer after the notice, so cancelling ends the wait.
    revive->OnCancelClick();
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

TEST_F(GameDialogsTest, AnAdAnswerAfterTheDialogIsGoneDoesNothing) {
    ads->rewardedReady = true;
    LevelReviveDialog* revive = OpenRevive(2);
    world.Step();
    Press(revive->btnReviveAd.Get());
    world.Step();
    // The dialog is told to hide while its ad request is still unanswered.
    manager->HideAll();
    ads->Close(true);  // hiding
    ads->rewardedReady = true;
    EXPECT_TRUE(outcomes.empty());
    // Gives the hide time to finish before checking that no revive dialog object remains.
    world.RunFor(1);
    EXPECT_EQ(engine::FindObjectsOfType<LevelReviveDialog>().size(), 0u);
}

TEST_F(GameDialogsTest, LevelCompletedDialogForwardsItsOutcomes) {
    InitFor(0);
    std::vector<std::string> events;
    auto done = manager->OnLevelCompleted.Subscribe([&] { events.push_back("completed"); });
    auto recap = manager->OnShowRandomFailRecap.Subscribe(
        [&](bool ad) { events.push_back(ad ? "recap with ad" : "recap"); });
    game::LevelCompletedDialog* dialog = manager->ShowLevelCompleted();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->LevelIndex(), 0);
    EXPECT_EQ(manager->LastPopup(), dialog);
    // Raises the dialog's own events to check that the manager passes them on in order, with the
    // ad flag unchanged.
    dialog->OnShowRandomFailRecap.Invoke(true);
    dialog->OnComplete.Invoke();
    EXPECT_THAT(events, ElementsAre("recap with ad", "completed"));
}

}  // namespace
