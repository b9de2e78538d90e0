#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "platform/mediation/HeaderBidding.h"
#include "tests/kit/Services/Ads/AdsTestWorld.h"

namespace {

using adstest::AdsWorld;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Strings = std::vector<std::string>;

Strings Containing(const Strings& lines, const std::string& part) {
    Strings out;
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
}

std::string Backoff(const char* op, const char* delay) {
    return std::string("[AdsService] Ad load failed. Calling ") + op + " in " + delay + "s";
}

TEST(AdLoadersTest, FailedLoadsRetryWithABackOffPerFormat) {
    AdsWorld w;
    auto ms = w.Mediation();
    ms.interstitial.fillRate = 0;
    ms.rewarded.failFirstLoads = 2;
    w.SetMediation(ms);
    ASSERT_TRUE(w.StartAndFinish());
    w.world.RunFor(90.f, 0.05f);
    const Strings warnings = w.world.Logs(engine::LogType::Warning);
    EXPECT_THAT(
        Containing(warnings, "InvokeInterstitialReload"),
        ElementsAre(Backoff("InvokeInterstitialReload", "2.00"), Backoff("InvokeInterstitialReload", "4.00"),
                    Backoff("InvokeInterstitialReload", "8.00"), Backoff("InvokeInterstitialReload", "16.00"),
                    Backoff("InvokeInterstitialReload", "32.00"),
                    Backoff("InvokeInterstitialReload", "32.00")));
    // Rewarded counts its own failures, and its success resets its counter only.
    EXPECT_THAT(
        Containing(warnings, "InvokeRewardedReload"),
        ElementsAre(Backoff("InvokeRewardedReload", "2.00"), Backoff("InvokeRewardedReload", "4.00")));
    kit::AdsLoaderContext& context = w.initializer->Loader()->Context();
    EXPECT_EQ(context.RewardedRetryCount, 0);
    EXPECT_EQ(context.InterstitialRetryCount, 6);
    EXPECT_TRUE(w.initializer->Loader()->IsWaitingToStartLoadInterstitial());
    EXPECT_TRUE(w.front.IsRewardedAdReady());
    EXPECT_EQ(kit::ApplovinMaxAdsLoader::BackoffDelay(50), 32.f);
}

TEST(AdLoadersTest, FullScreenOutcomesAnswerTheShowAndStartTheNextLoad) {
    struct Case {
        const char* name;
        bool rewarded;
        float displayFailureRate;
        float rewardRate;
        bool answer;
        std::optional<bool> shownEventSuccess;
    };
    const Case cases[] = {
        {"interstitial closed", false, 0, 1, true, true},
        {"interstitial failed to display", false, 1, 1, false, {}},
        {"rewarded watched to the reward", true, 0, 1, true, true},
        {"rewarded closed early", true, 0, 0, false, false},
        {"rewarded failed to display", true, 1, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        auto ms = w.Mediation();
        ms.interstitial.displayFailureRate = ms.rewarded.displayFailureRate = c.displayFailureRate;
        ms.rewardRate = c.rewardRate;
        w.SetMediation(ms);
        ASSERT_TRUE(w.StartAndFinish());
        w.world.RunFor(1.f);
        const std::string unit = c.rewarded ? "rewarded-unit" : "inter-unit";
        const std::string load =
            c.rewarded ? "LoadRewardedAd(" + unit + ")" : "LoadInterstitial(" + unit + ")";
        auto loads = [&] { return std::count(w.Sdk().Calls().begin(), w.Sdk().Calls().end(), load); };
        ASSERT_EQ(loads(), 1);
        std::vector<bool> answers;
        auto record = [&](bool r) { answers.push_back(r); };
        if (c.rewarded)
            w.initializer->Service()->ShowRewardedAd("ad_rwd_stage_revive", record);
        else
            w.initializer->Service()->ShowInterstitialForced("ad_int_level_start", record);
        EXPECT_TRUE(answers.empty());  // the answer comes from the ad
        w.world.RunFor(5.f);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_EQ(loads(), 2);  // a new load at once
        const auto shown = w.analytics.Of<kit::AdShownEvent>();
        ASSERT_EQ(shown.size(), c.shownEventSuccess ? 1u : 0u);
        if (c.shownEventSuccess) {
            EXPECT_EQ(shown[0]->Success, *c.shownEventSuccess);
            EXPECT_EQ(shown[0]->PlacementId, c.rewarded ? "ad_rwd_stage_revive" : "ad_int_level_start");
        }
        EXPECT_EQ(w.analytics.Of<kit::AdRewardReceivedEvent>().size(), c.rewarded && c.answer ? 1u : 0u);
        EXPECT_FALSE(w.initializer->Loader()->Context().Reward.has_value());
        EXPECT_FALSE(w.initializer->Loader()->Context().InterstitialInvalidationCallback);
        EXPECT_FALSE(w.initializer->Loader()->Context().RewardedInvalidationCallback);
    }
}

TEST(AdLoadersTest, HeaderBiddingRunsOneBidPerSlotBeforeItsFirstMediationLoad) {
    struct Case {
        const char* name;
        bool video;
        float bidRate;
        const char* line;
    };
    const Case cases[] = {
        {"static, won", false, 1, "[AdsService] APS Static Interstitial success [t1p2]"},
        {"static, no bid", false, 0, "[AdsService] APS Static Interstitial failed [204:No bid]"},
        {"video, won", true, 1, "[AdsService] APS Video Interstitial success [t1p2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        w.market.amazon = {"amazon-app", "aps-banner",   "",        "aps-static",
                           "aps-video",  "aps-rewarded", "aps-mrec"};
        kit::AdConfig ads = w.Ads();
        ads.adSlots = {false, true, false, false, c.video};
        w.ApplyAds(ads);
        auto ms = w.Mediation();
        ms.headerBidding.bidRate = c.bidRate;
        ms.headerBidding.latency = 1.f;
        w.SetMediation(ms);
        ASSERT_TRUE(w.StartAndFinish());
        // The bid is on its way: the chain counts as loading, and no mediation load has started.
        EXPECT_TRUE(w.initializer->Loader()->IsLoadingInterstitial());
        const auto& calls = w.Sdk().Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadInterstitial(inter-unit)"), 0);
        w.world.RunFor(1.5f);
        EXPECT_TRUE(w.world.HasLog(c.line)) << testing::PrintToString(w.world.Logs());
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadInterstitial(inter-unit)"), 1);
        const char* key = c.bidRate > 0 ? "amazon_ad_response" : "amazon_ad_error";
        EXPECT_NE(w.Sdk().FindLocalExtraParameter("inter-unit", key), nullptr);
        EXPECT_EQ(mediation::HeaderBidding::Current().AppId(), "amazon-app");
    }
}

// A bid that cannot be sent must not leave its slot unloadable: the load counts as failed and the
// back-off tries the bid again, then mediation loads once a bid goes out.
TEST(AdLoadersTest, ASlotWhoseBidSendRaisedRetriesWithTheBackOff) {
    AdsWorld w;
    w.market.amazon = {"amazon-app", "", "", "aps-static", "", "", ""};
    kit::AdConfig ads = w.Ads();
    ads.adSlots = {false, true, false, false, false};
    w.ApplyAds(ads);
    auto ms = w.Mediation();
    ms.headerBidding.sendThrows = true;
    w.SetMediation(ms);
    ASSERT_TRUE(w.StartAndFinish());
    EXPECT_FALSE(w.initializer->Loader()->IsLoadingInterstitial());
    EXPECT_TRUE(w.initializer->Loader()->IsWaitingToStartLoadInterstitial());
    EXPECT_TRUE(w.world.HasLog(Backoff("InvokeInterstitialReload", "2.00")));
    ms.headerBidding.sendThrows = false;
    w.SetMediation(ms);
    ASSERT_TRUE(w.world.RunUntil([&] { return w.front.IsInterstitialReady(); }, 5.f));
    EXPECT_TRUE(w.world.HasLogContaining("[AdsService] APS Static Interstitial "));
}

TEST(AdLoadersTest, WithoutAnAmazonAppIdNothingGoesToHeaderBidding) {
    AdsWorld w;
    ASSERT_TRUE(w.StartAndFinish());
    EXPECT_TRUE(mediation::HeaderBidding::Current().Calls().empty());
    EXPECT_FALSE(mediation::HeaderBidding::Current().IsInitialized());
}

// Ad quality switched on, and every ad it sees blocked for these reasons.
void BlockEveryAd(AdsWorld& w, std::vector<std::string> reasons) {
    kit::AdConfig ads = w.Ads();
    ads.appHarbr.enabled = true;
    ads.appHarbr.apiKey = "key";
    w.ApplyAds(ads);
    auto ms = w.Mediation();
    ms.adQuality.blockRate = 1;
    ms.adQuality.blockReasons = std::move(reasons);
    w.SetMediation(ms);
}

TEST(AdLoadersTest, AdQualityBlocksReloadTwiceForInterstitialsOnceForRewarded) {
    AdsWorld w;
    BlockEveryAd(w, {"MALICIOUS_CONTENT"});
    ASSERT_TRUE(w.StartAndFinish());
    w.world.RunFor(8.f);
    const Strings warnings = w.world.Logs(engine::LogType::Warning);
    const Strings inter = Containing(warnings, "Format: INTERSTITIAL");
    ASSERT_GE(inter.size(), 3u);
    EXPECT_EQ(inter[0].rfind("[AdsService] AppHarbr ad blocked | Format: INTERSTITIAL | Network: ", 0), 0u)
        << inter[0];
    EXPECT_NE(inter[0].find(" | Reason: MALICIOUS_CONTENT"), std::string::npos);
    EXPECT_EQ(inter[1].rfind("[AdsService] AppHarbr ad blocked | ", 0), 0u);
    EXPECT_EQ(
        inter[2].rfind(
            "[AdsService] AppHarbr ad block ignored | Sequential block count: 2 | Format: INTERSTITIAL", 0),
        0u)
        << inter[2];
    const Strings rewarded = Containing(warnings, "Format: REWARDED");
    ASSERT_GE(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].rfind(
                  "[AdsService] AppHarbr ad block ignored | Sequential block count: 1 | Format: REWARDED", 0),
              0u)
        << rewarded[0];
    EXPECT_EQ(w.initializer->Loader()->InterstitialSeqBlockCount(), 2);
    EXPECT_EQ(w.initializer->Loader()->RewardedSeqBlockCount(), 1);
}

TEST(AdLoadersTest, AForceClosedIncidentOnlyLogs) {
    AdsWorld w;
    BlockEveryAd(w, {"APP_EXPERIENCE_FORCE_CLOSE_AD"});
    ASSERT_TRUE(w.StartAndFinish());
    w.world.RunFor(3.f);
    EXPECT_TRUE(
        w.world.HasLogContaining("[AdsService] AppHarbr ad force closed | Format: INTERSTITIAL | Network: "));
    EXPECT_EQ(w.initializer->Loader()->InterstitialSeqBlockCount(), 0);
    EXPECT_TRUE(w.front.IsInterstitialReady());
}

TEST(AdLoadersTest, TheWatchdogReportsAnIdleFormatOnceAndNeverSpins) {
    struct Case {
        const char* name;
        int cooldown;
        float fillRate;
        int reportsAfter;  // seconds until the interstitial report; 0: none
        std::optional<int> usedCooldown;
    };
    const Case cases[] = {
        {"loaded ads: nothing to report", 10, 1, 0, 10},
        {"waiting for a back-off reload: nothing to report", 10, 0, 0, 10},
        {"a cooldown of 0 is the smallest positive one", 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        kit::AdConfig ads = w.Ads();
        ads.adLoadWatchdog = {true, c.cooldown};
        w.ApplyAds(ads);
        auto ms = w.Mediation();
        ms.interstitial.fillRate = c.fillRate;
        w.SetMediation(ms);
        ASSERT_TRUE(w.StartAndFinish());
        ASSERT_NE(w.initializer->Watchdog(), nullptr);
        EXPECT_EQ(w.initializer->Watchdog()->Cooldown(), c.usedCooldown);
        w.world.RunFor(25.f, 0.05f);
        EXPECT_TRUE(Containing(w.world.Logs(engine::LogType::Error), "not ready but not loading").empty());
        EXPECT_EQ(w.world.HasLog("[AdLoadWatchdog] Cooldown 0 is not positive, using 1"), c.cooldown <= 0);
    }
}

TEST(AdLoadersTest, TheWatchdogReportsAnEnabledSlotThatIsIdleAndNotReadyOnce) {
    AdsWorld w;
    kit::AdConfig ads = w.Ads();
    ads.adLoadWatchdog = {true, 4};
    w.ApplyAds(ads);
    ASSERT_TRUE(w.StartAndFinish());
    // An interstitial shown and closed with no load behind it: the slot is idle and not ready.
    w.world.RunFor(1.f);
    w.Sdk().DiscardLoadedAd("inter-unit");
    w.world.RunFor(3.9f, 0.05f);
    auto reports = [&] {
        return Containing(w.world.Logs(engine::LogType::Error), "Interstitial not ready but not loading");
    };
    w.world.RunFor(20.f, 0.05f);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].substr(0, reports()[0].find('\n')),
              "[AdLoadWatchdog] Interstitial not ready but not loading or showing, internet status "
              "[ReachableViaLocalAreaNetwork]");
    EXPECT_THAT(w.initializer->Watchdog()->ReportedAds(), ElementsAre(mediation::AdFormat::Interstitial));
    kit::Ombrakit::LifecycleManager().Dispose();
    w.world.RunFor(10.f, 0.05f);
    EXPECT_EQ(reports().size(), 1u);
}

}  // namespace
