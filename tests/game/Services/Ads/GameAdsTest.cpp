/*
 * Checks the facade between the game and its ad services: which requests it lets through, when it
 * pauses the scene and what it tells the layout. The fixture puts a held service behind the
 * facade; it records requests in `calls` and answers a full-screen one when the test calls Close,
 * so a test can change scenes or destroy objects while an ad is open. Gating follows the highest
 * stage reached, which is stored in the preferences. Pausing needs a time-scale handle that is set
 * up for a scene and freed with it. The remaining tests cover the code defaults and the debug
 * service.
 */
#include <gtest/gtest.h>

#include "game/Config/GameConfigWrapper.h"
#include "game/Core/Messenger/IMessageListener.h"
#include "game/Core/Messenger/Messenger.h"
#include "game/Events/ScreenSafeAreaChangedMessage.h"
#include "game/Services/Ads/DebugAdsService.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "tests/game/Services/ServicesTestSupport.h"

namespace {

using game::GameAds;
using servicestest::HeldAdsService;

// Counts layout notices. It subscribes for exactly its own lifetime, since the messenger is given
// a bare pointer that must not outlive the object.
class SafeAreaCounter : public game::IMessageListener<game::ScreenSafeAreaChangedMessage> {
public:
    SafeAreaCounter() { game::Messenger::Subscribe<game::ScreenSafeAreaChangedMessage>(this); }
    ~SafeAreaCounter() override { game::Messenger::Unsubscribe<game::ScreenSafeAreaChangedMessage>(this); }
    void OnMessage(const game::ScreenSafeAreaChangedMessage&) override { ++count; }
    int count = 0;
};

// A level scene with the facade's time-scale handle, ads going to a held service, and the
// fixture configuration (interstitials from global stage 3, banner from 2, two ids disabled).
class GameAdsTest : public ::testing::Test {
protected:
    // The scene and the kit come up before the override is set. Calls recorded during this setup
    // are cleared, so a test sees just its own.
    GameAdsTest() {
        world.rt().LoadSceneNow(0);
        servicestest::BootKit();
        ads().SetOverrideService(service);
        service->calls.clear();
    }
    static GameAds& ads() { return GameAds::Instance(); }

    test::World world{servicestest::Mode()};
    std::shared_ptr<HeldAdsService> service = std::make_shared<HeldAdsService>();
};

TEST_F(GameAdsTest, InterstitialsAreGatedByTheHighestStageReachedAndTheDisabledPlacements) {
    struct Case {
        int reachedStage;
        std::string placement;
        bool asksService;
    };
    // Stages must not go down from row to row: the highest stage never drops, so a low stage
    // placed after 9 would still be treated as 9.
    const Case cases[] = {
        {1, GameAds::INT_STAGE_COMPLETED, false},  // fresh install: stage 1 is below 3
        {2, GameAds::INT_STAGE_COMPLETED, false},
        {3, GameAds::INT_STAGE_COMPLETED, true},
        {3, GameAds::INT_STAGE_CHOICE, false},  // disabled at any stage
        {9, GameAds::INT_FAIL_RECAP_START, false},
        {9, "AD_INT_STAGE_CHOICE", true},  // the comparison is exact
        {9, "ad_int_stage_choice ", true},
        {9, GameAds::INT_LEVEL_START, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement + " at stage " + std::to_string(c.reachedStage));
        ads().TrackStageStarted(c.reachedStage);
        service->calls.clear();
        std::vector<bool> answers;
        // A refused request answers false before this call returns. An accepted one stays
        // unanswered until Close, and then passes on the service's result.
        ads().ShowInterstitial(c.placement, [&](bool shown) { answers.push_back(shown); });
        if (c.asksService) {
            EXPECT_EQ(service->calls, std::vector<std::string>{"ShowInterstitial " + c.placement});
            EXPECT_TRUE(answers.empty());
            service->Close(true);
            EXPECT_EQ(answers, std::vector<bool>{true});
        } else {
            EXPECT_TRUE(service->calls.empty());
            EXPECT_EQ(answers, std::vector<bool>{false});
        }
    }
}

TEST_F(GameAdsTest, RewardedAdsAreNeverGated) {
    // At stage 1 an interstitial would still be refused, so the request below shows that the limit
    // does not apply to rewarded ads.
    ASSERT_EQ(ads().GetMaxReachedGlobalStageNumber(), 1);
    bool rewarded = false;
    ads().ShowRewardedAd(GameAds::RWD_STAGE_REVIVE, [&](bool r) { rewarded = r; });
    EXPECT_EQ(service->calls, std::vector<std::string>{"ShowRewardedAd ad_rwd_stage_revive"});
    service->Close(true);
    EXPECT_TRUE(rewarded);
}

TEST_F(GameAdsTest, TheHighestStageOnlyGrowsAndIsStored) {
    ads().TrackStageStarted(5);
    // A lower or negative stage must leave the stored 5 as it is.
    ads().TrackStageStarted(3);
    ads().TrackStageStarted(-2);
    EXPECT_EQ(ads().GetMaxReachedGlobalStageNumber(), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameAds::PREF_KEY_MAX_REACHED_GLOBAL_STAGE), 5);
    EXPECT_EQ(GameAds().GetMaxReachedGlobalStageNumber(), 5);  // a new facade reads it back
}

TEST_F(GameAdsTest, BannerShowsFromItsStageAndHidingAlwaysHidesAndTellsTheLayout) {
    SafeAreaCounter layout;
    ads().ShowBanner();  // stage 1, banner from 2
    // A refused banner must not reach the service and must not make the layout move.
    EXPECT_TRUE(service->calls.empty());
    EXPECT_FALSE(ads().IsBannerShown());
    EXPECT_EQ(layout.count, 0);

    ads().TrackStageStarted(2);
    ads().ShowBanner();
    EXPECT_EQ(service->calls, std::vector<std::string>{"ShowBanner"});
    EXPECT_TRUE(ads().IsBannerShown());
    EXPECT_EQ(layout.count, 1);

    ads().HideBanner();
    // Hiding is passed on even with no banner up, and the layout is told again: one notice for the
    // show and two for the hides make 3.
    ads().HideBanner();
    EXPECT_EQ(service->calls, (std::vector<std::string>{"ShowBanner", "HideBanner", "HideBanner"}));
    EXPECT_FALSE(ads().IsBannerShown());
    EXPECT_EQ(layout.count, 3);
}

TEST(GameAdsDefaultsTest, WithTheCodeDefaultsTheBannerNeverShowsAndInterstitialsWaitForStage4) {
    test::World world;  // development mode: the configuration's code defaults, the kit's lazy front
    GameAds& ads = GameAds::Instance();
    ASSERT_EQ(ads.GetMaxReachedGlobalStageNumber(), 1);
    // Both sides of the default limit are tested: 1 and 3 are held back, and 4 is let through.
    for (int stage : {1, 3}) {
        ads.TrackStageStarted(stage);
        EXPECT_TRUE(ads.IsInterstitialRestricted()) << stage;
    }
    ads.TrackStageStarted(4);
    EXPECT_FALSE(ads.IsInterstitialRestricted());
    std::vector<bool> answers;
    ads.ShowInterstitial(GameAds::INT_LEVEL_START, [&](bool s) { answers.push_back(s); });
    ads.ShowRewardedAd(GameAds::RWD_STAGE_REVIVE, [&](bool r) { answers.push_back(r); });
    // The kit's front answers every full-screen request at once as not shown.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));

    // A stage far above the interstitial limit still gets no banner under the defaults.
    ads.TrackStageStarted(50);
    ads.ShowBanner();
    EXPECT_TRUE(ads.IsBannerRestricted());
    EXPECT_FALSE(ads.IsBannerShown());
}

TEST_F(GameAdsTest, AFullScreenAdPausesTheLevelSceneUntilItCloses) {
    // Without this handle the facade leaves time alone, so no pause would be seen.
    ads().InitTimeScaleSceneManagement();
    ads().TrackStageStarted(3);
    // A step comes before each reading of the time scale here, so that a change made through the
    // handle has taken effect.
    world.Step();
    ASSERT_EQ(engine::Time::timeScale(), 1.f);

    ads().ShowInterstitial(GameAds::INT_STAGE_COMPLETED);
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    world.RunFor(1.f);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);  // a callback that has not come keeps the pause
    // Closing with false must resume time just as true does; the result concerns the reward, not
    // the pause.
    service->Close(false);
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);

    ads().ShowRewardedAd(GameAds::RWD_MYSTERY_BOX_OPEN);
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    service->Close(true);
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    ads().DeinitTimeScaleSceneManagement();
}

TEST_F(GameAdsTest, WithoutASceneHandleAdsDoNotTouchTime) {
    ads().TrackStageStarted(3);
    ads().ShowInterstitial(GameAds::INT_LEVEL_FINISH);
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    service->Close(true);

    // A handle freed with its scene is forgotten: the next ad leaves time alone too.
    ads().InitTimeScaleSceneManagement();
    // Freed straight after it was set up, which leaves the facade in the same state as having no
    // handle.
    ads().DeinitTimeScaleSceneManagement();
    ads().ShowRewardedAd(GameAds::RWD_STAGE_REVIVE);
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    service->Close(true);
}

TEST_F(GameAdsTest, AnAdClosingAfterASceneChangeResumesTheNewScene) {
    ads().TrackStageStarted(3);
    ads().InitTimeScaleSceneManagement();
    ads().ShowInterstitial(GameAds::INT_STAGE_COMPLETED);
    world.Step();
    // The handle is freed while the first ad is still open, so that ad's answer will arrive when
    // its scene is gone.
    ads().DeinitTimeScaleSceneManagement();
    world.rt().LoadSceneNow(1);
    ads().InitTimeScaleSceneManagement();
    ads().ShowRewardedAd(GameAds::RWD_STAGE_REVIVE);  // pauses the new scene
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    service->Close(true);  // the old scene's ad: the facade's current handle goes back to 1
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // The second ad closes after time has already resumed. It is still answered, so that no
    // request stays held at the end of the test.
    service->Close(true);
    ads().DeinitTimeScaleSceneManagement();
}

TEST_F(GameAdsTest, ACallbackArrivingAfterItsRequesterIsDestroyedDoesNothing) {
    ads().TrackStageStarted(3);
    ads().InitTimeScaleSceneManagement();
    engine::GameObject* dialog = engine::GameObject::Create("ReviveDialog");
    engine::GameObject* screen = engine::GameObject::Create("LevelScreen");
    int dialogCalls = 0, screenCalls = 0;
    // The object passed along is the requester: its callback runs just if that object still exists
    // when the ad closes.
    ads().ShowRewardedAd(GameAds::RWD_STAGE_REVIVE, dialog, [&](bool) { ++dialogCalls; });
    ads().ShowInterstitial(GameAds::INT_LEVEL_START, screen, [&](bool) { ++screenCalls; });
    // Destroyed while both ads are open. The service still holds the dialog's request, so the
    // facade has to drop the answer itself.
    engine::DestroyImmediate(dialog);

    service->Close(true);
    service->Close(true);
    world.Step();
    EXPECT_EQ(dialogCalls, 0);
    EXPECT_EQ(screenCalls, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);  // time resumes whoever asked
    ads().DeinitTimeScaleSceneManagement();
}

TEST_F(GameAdsTest, TheDebugOverrideAnswersAtOnceAndPausesOnlyWithinTheCall) {
    ads().InitTimeScaleSceneManagement();
    auto debug = std::make_shared<game::DebugAdsService>();
    world.ClearLogs();
    ads().SetOverrideService(debug);
    EXPECT_EQ(service->calls, std::vector<std::string>{"HideBanner"});  // the previous override's banner
    EXPECT_TRUE(world.HasLog("Ads: Override service set to \"DebugAdsService\""));
    EXPECT_TRUE(ads().IsRewardedAdReady());

    std::vector<bool> answers;
    ads().ShowRewardedAd(GameAds::RWD_DRAG_ITEM_GAME_HINT, [&](bool r) { answers.push_back(r); });
    // Lifts the interstitial limit of stage 3. The rewarded ad above needed no such step.
    ads().TrackStageStarted(3);
    ads().ShowInterstitial(GameAds::INT_DIG_STAGE_FINISH, [&](bool s) { answers.push_back(s); });
    // Both answers are there before any step has run, so each pause began and ended inside its own
    // call and the next frame finds the time scale at 1.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(world.HasLog("Ads: ShowRewardedAd (rewardedAdId: ad_rwd_drag_item_game_hint)"));
    EXPECT_TRUE(world.HasLog("Ads: ShowInterstitial (interstitialId: ad_int_dig_stage_finish)"));

    ads().ResetOverrideService();
    EXPECT_TRUE(world.HasLog("Ads: Override service has been reset."));
    EXPECT_EQ(ads().GetOverrideService(), nullptr);
    // Compared by address: after the reset the facade must use the kit's own service, not a copy
    // or the last override.
    EXPECT_EQ(&ads().GetAdsService(), &kit::Ombrakit::Ads());
    EXPECT_FALSE(ads().IsRewardedAdReady());  // the kit's front before its ads start-up
    ads().DeinitTimeScaleSceneManagement();
}

// Uses the debug service directly, without the facade, so no gating or pausing takes part.
TEST(DebugAdsServiceTest, LogsEveryRequestAndRefusesWhatItDoesNotImplement) {
    test::World world;
    game::DebugAdsService debug;
    debug.ShowBanner();
    EXPECT_TRUE(debug.IsBannerShown());
    debug.HideBanner();
    EXPECT_FALSE(debug.IsBannerShown());
    bool forced = false;
    debug.ShowInterstitialForced("ad_int_x", [&](bool s) { forced = s; });
    debug.ShowInterstitial("ad_int_y", nullptr);  // no callback is fine
    debug.SetUserConsentGranted(true);
    EXPECT_TRUE(forced);
    // The whole log is compared, so an extra line or a changed order fails too. It is read before
    // the unsupported calls below.
    EXPECT_EQ(world.Logs(),
              (std::vector<std::string>{"Ads: ShowBanner ()", "Ads: HideBanner ()",
                                        "Ads: ShowInterstitialForced (interstitialId: ad_int_x)",
                                        "Ads: ShowInterstitial (interstitialId: ad_int_y)",
                                        "Ads: SetUserConsentGranted ()"}));
    EXPECT_EQ(debug.GetBannerHeight(), 0.f);
    // Unsupported requests throw instead of returning a made-up answer, so a caller that starts to
    // rely on them is noticed at once.
    EXPECT_THROW(debug.ShowMrec(), engine::NotSupportedException);
    EXPECT_THROW(debug.HideMrec(), engine::NotSupportedException);
    EXPECT_THROW(debug.IsInterstitialReadyForShow(), engine::NotSupportedException);
}

}  // namespace
