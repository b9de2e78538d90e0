/*
 * Checks how a show request travels from its caller towards the ads SDK and how the answer comes
 * back. The first two tests wrap a scripted inner service directly in the pacing layer and move a
 * simulated clock to exact seconds. The others go through AdsWorld's front, which reaches the real
 * chain only once the start-up has run. Where a test changes ad, mediation or ad unit settings, it
 * does so before StartAndFinish, then lets the world run so that ads can load, show and close.
 * Answers are mostly gathered in a vector of bools, so one comparison catches a wrong, a missing
 * or a repeated answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/Runtime/Services/Ads/RateLimitedAdsService.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "tests/kit/KitFakes.h"
#include "tests/kit/Services/Ads/AdsTestWorld.h"

namespace {

using adstest::AdsWorld;
using testing::ElementsAre;
using Strings = std::vector<std::string>;

// An inner service whose interstitial is always ready and whose shows answer at once.
class ReadyAdsService : public kittest::RecordingAdsService {
public:
    bool IsInterstitialReady() override { return true; }
    void ShowInterstitial(const std::string& placementId, ShowCallback callback) override {
        calls.push_back("ShowInterstitial " + placementId);
        // Runs the callback without a null check. The pacing tests pass nullptr to
        // ShowInterstitialForced, so they rely on the pacing layer handing in a callback of its
        // own.
        callback(true);
    }
    void ShowRewardedAd(const std::string& placementId, ShowCallback callback) override {
        calls.push_back("ShowRewardedAd " + placementId);
        callback(rewardEarned);
    }
    // Read at the moment of the show, so a test can change the outcome between two shows of the
    // same instance.
    bool rewardEarned = true;
};

// Interstitial pacing: the rules in turn, each refusing until its boundary and allowing at it.
TEST(AdServiceChainTest, PacingRefusesJustBeforeEachBoundaryAndAllowsAtIt) {
    struct Step {
        enum Kind { Check, Interstitial, Rewarded, RewardedWithoutReward } kind;
        // Times within a case must rise, because the loop reaches each one by stepping the clock
        // forward by the difference.
        float at;  // seconds of real time since start
        // Looked at by Check steps only; the show steps leave it at its default.
        bool allowed = true;
        // Must be set on a refused Check, since the expected log line is built from it. When
        // several rules would refuse, it is the first of them: at 30.0 s with the defaults the 35
        // s and 45 s windows are both still open, and the log names skipAfterAnyInterstitial.
        const char* rule = nullptr;  // the refusing rule, by its setting's name
    };
    struct Case {
        const char* name;
        kit::AdConfig ads;
        std::vector<Step> steps;
    };
    kit::AdConfig defaults;
    kit::AdConfig quick;
    quick.skipAfterAppStart = 5;
    quick.skipAfterAnyInterstitial = 10;
    quick.skipAfterAnyRewarded = 0;
    using K = Step::Kind;
    // The default windows are 30 s after the start, 35 s after an interstitial and 45 s after a
    // rewarded ad. Before any ad has been shown the last two also count from the start, hence the
    // boundaries at 30, 35 and 45. After a show at 100 s they move to 100 + 35 = 135 and 100 + 45
    // = 145.
    const Case cases[] = {
        {"after start",
         defaults,
         {{K::Check, 29.9f, false, "skipAfterAppStart"},
          {K::Check, 30.0f, false, "skipAfterAnyInterstitial"},
          {K::Check, 34.9f, false, "skipAfterAnyInterstitial"},
          {K::Check, 35.0f, false, "skipAfterAnyRewarded"},
          {K::Check, 44.9f, false, "skipAfterAnyRewarded"},
          {K::Check, 45.0f}}},
        {"after an interstitial",
         defaults,
         {{K::Interstitial, 100.f},
          {K::Check, 134.9f, false, "skipAfterAnyInterstitial"},
          {K::Check, 135.0f}}},
        {"after a rewarded ad with its reward",
         defaults,
         {{K::Rewarded, 100.f}, {K::Check, 144.9f, false, "skipAfterAnyRewarded"}, {K::Check, 145.0f}}},
        {"after a rewarded ad closed early",
         defaults,
         {{K::RewardedWithoutReward, 100.f}, {K::Check, 100.5f}}},
        {"the remote section's own settings",
         quick,
         {{K::Check, 4.9f, false, "skipAfterAppStart"},
          {K::Check, 5.0f, false, "skipAfterAnyInterstitial"},
          {K::Check, 10.0f},
          {K::Interstitial, 12.f},
          {K::Check, 21.9f, false, "skipAfterAnyInterstitial"},
          {K::Check, 22.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        w.ApplyAds(c.ads);
        auto inner = std::make_shared<ReadyAdsService>();
        kit::RateLimitedAdsService paced(inner, w.Services());
        for (const Step& s : c.steps) {
            SCOPED_TRACE(testing::Message() << "at " << s.at);
            w.world.Step(s.at - engine::Time::realtimeSinceStartup());
            // Stops the case if the pacing layer's clock is not at the step's time, because the
            // boundary checks are only a tenth of a second wide.
            ASSERT_FLOAT_EQ(kit::RateLimitedAdsService::GetSecondsSinceStart(), s.at);
            // Drops lines from earlier steps, so the count below covers this step alone.
            w.world.ClearLogs();
            switch (s.kind) {
                case K::Check: {
                    EXPECT_EQ(paced.IsInterstitialReadyForShow(), s.allowed);
                    std::vector<bool> answers;
                    // An allowed check really shows an ad through the inner service, so later
                    // steps in the same case have to reckon with it.
                    paced.ShowInterstitial("ad_int_stage_completed",
                                           [&](bool shown) { answers.push_back(shown); });
                    EXPECT_EQ(answers, std::vector<bool>{s.allowed});
                    const Strings lines = w.world.Logs();
                    if (s.allowed) {
                        // The message is evaluated only when the expectation fails, so front() is
                        // not called on an empty vector.
                        EXPECT_TRUE(lines.empty()) << lines.front();
                    } else {
                        ASSERT_EQ(lines.size(), 2u);  // the readiness check and the show each log
                        // rfind with position 0 gives 0 only if the line starts with the text,
                        // which leaves the numbers after the rule's name unchecked here.
                        EXPECT_EQ(
                            lines[0].rfind(
                                std::string("[AdsService] Interstitial rate-limited | ") + s.rule + ": ", 0),
                            0u)
                            << lines[0];
                    }
                    break;
                }
                case K::Interstitial:
                    // A forced show ignores the pacing but still restarts the window. In the quick
                    // case it goes through at 12 s, just 2 s after the allowed check at 10 s, and
                    // moves the next boundary to 12 + 10 = 22.
                    paced.ShowInterstitialForced("ad_int_level_start", nullptr);
                    break;
                case K::Rewarded:
                    inner->rewardEarned = true;
                    paced.ShowRewardedAd("ad_rwd_x", [](bool) {});
                    break;
                case K::RewardedWithoutReward:
                    // Without the reward the rewarded window does not restart, so a check half a
                    // second later is allowed.
                    inner->rewardEarned = false;
                    paced.ShowRewardedAd("ad_rwd_x", [](bool) {});
                    break;
            }
        }
    }
}

// The forced show at 50 s leaves 10.25 s of the 35 s window used up when the ordinary request
// comes at 60.25 s. Only the show is called, not the readiness check, so a single line is
// expected.
TEST(AdServiceChainTest, TheRefusalLogsTheTimesItComparedWithTwoDecimals) {
    AdsWorld w;
    auto inner = std::make_shared<ReadyAdsService>();
    kit::RateLimitedAdsService paced(inner, w.Services());
    w.world.Step(50.f);
    paced.ShowInterstitialForced("ad_int_level_start", nullptr);
    EXPECT_FLOAT_EQ(paced.LastInterstitialPerformedAt(), 50.f);
    w.world.Step(10.25f);
    w.world.ClearLogs();
    paced.ShowInterstitial("ad_int_stage_completed", nullptr);
    EXPECT_THAT(
        w.world.Logs(),
        ElementsAre(
            "[AdsService] Interstitial rate-limited | skipAfterAnyInterstitial: 35 | Seconds since inter: "
            "10.25 | Seconds since start: 60.25 | Last inter at: 50.00"));
}

// Every road of a show request ends in exactly one answer.
TEST(AdServiceChainTest, EveryShowRequestCallsBackExactlyOnce) {
    struct Case {
        const char* name;
        bool rewarded;
        bool switched;
        bool slotOn;
        bool ready;
        // The rates are 0 or 1, never between, so that a random draw cannot change the outcome.
        float displayFailureRate;
        float rewardRate;
        bool answer;
        // True when the answer must arrive inside the show call itself. Refusals do that; an ad
        // that gets as far as the SDK answers later, even if it then fails to display.
        bool atOnce;
    };
    const Case cases[] = {
        {"not switched yet", false, false, true, true, 0, 1, false, true},
        {"interstitial slot off", false, true, false, true, 0, 1, false, true},
        {"interstitial not ready", false, true, true, false, 0, 1, false, true},
        {"interstitial closed", false, true, true, true, 0, 1, true, false},
        {"interstitial failed to display", false, true, true, true, 1, 1, false, false},
        {"rewarded not switched yet", true, false, true, true, 0, 1, false, true},
        {"rewarded slot off", true, true, false, true, 0, 1, false, true},
        {"rewarded not ready", true, true, true, false, 0, 1, false, true},
        {"reward earned", true, true, true, true, 0, 1, true, false},
        {"reward not earned", true, true, true, true, 0, 0, false, false},
        {"rewarded failed to display", true, true, true, true, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        kit::AdConfig ads = w.Ads();
        ads.adSlots.interEnabled = ads.adSlots.rewardEnabled = c.slotOn;
        w.ApplyAds(ads);
        auto ms = w.Mediation();
        ms.interstitial.displayFailureRate = ms.rewarded.displayFailureRate = c.displayFailureRate;
        ms.rewardRate = c.rewardRate;
        // With a fill rate of 0 no ad loads, so the request reaches an enabled slot that has
        // nothing to show.
        if (!c.ready) ms.interstitial.fillRate = ms.rewarded.fillRate = 0;
        w.SetMediation(ms);
        // Otherwise the start-up is not run at all, and the front has to answer false by itself.
        if (c.switched) {
            ASSERT_TRUE(w.StartAndFinish());
            w.world.RunFor(1.f);
        }
        std::vector<bool> answers;
        auto record = [&](bool r) { answers.push_back(r); };
        // The front, past the pacing (forced) for interstitials, as the game calls it.
        if (c.rewarded)
            w.front.ShowRewardedAd("ad_rwd_stage_revive", record);
        else
            w.front.ShowInterstitialForced("ad_int_level_start", record);
        // Checked before the clock moves, which separates immediate answers from later ones.
        EXPECT_EQ(answers.size(), c.atOnce ? 1u : 0u);
        // Long enough for the ad to close, and for a second, unwanted answer to turn up in the
        // vector.
        w.world.RunFor(6.f);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
    }
}

TEST(AdServiceChainTest, ShowFlowLinesAndEvents) {
    struct Case {
        const char* name;
        bool slotOn;
        bool ready;
        Strings lines;
        Strings events;
    };
    const Case cases[] = {
        {"disabled",
         false,
         true,
         {"[AdsService] ShowInterstitial requested [p]", "[AdsService] Interstitial disabled [p]"},
         {}},
        {"not ready",
         true,
         false,
         {"[AdsService] ShowInterstitial requested [p]", "[AdsService] Interstitial not ready [p]"},
         {"AdRequestEvent", "AdNoFillEvent"}},
        {"ready",
         true,
         true,
         {"[AdsService] ShowInterstitial requested [p]", "[AdsService] ShowInterstitial ready [p]"},
         {"AdRequestEvent", "AdStartEvent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        kit::AdConfig ads = w.Ads();
        ads.adSlots.interEnabled = c.slotOn;
        w.ApplyAds(ads);
        auto ms = w.Mediation();
        if (!c.ready) ms.interstitial.fillRate = 0;
        w.SetMediation(ms);
        ASSERT_TRUE(w.StartAndFinish());
        w.world.RunFor(1.f);
        // Start-up lines such as the one for a disabled interstitial slot would pass the filter
        // below as well.
        w.world.ClearLogs();
        w.front.ShowInterstitialForced("p", nullptr);
        Strings lines;
        for (const auto& l : w.LinesOf())
            if (l.find("nterstitial") != std::string::npos) lines.push_back(l);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(w.analytics.Only({"AdRequestEvent", "AdNoFillEvent", "AdStartEvent"}), c.events);
        // The placement is recorded only when the request found an enabled slot and a ready ad.
        EXPECT_EQ(w.initializer->Loader()->Context().LastInterstitialPlacementId,
                  c.ready && c.slotOn ? "p" : "");
    }
}

// The exception must not reach the engine's log, nor leave the chain stuck on the first show: the
// second request has to load, show and answer as usual.
TEST(AdServiceChainTest, AThrowingCallbackIsSwallowedAndTheNextRequestWorks) {
    AdsWorld w;
    ASSERT_TRUE(w.StartAndFinish());
    w.world.RunFor(1.f);
    w.front.ShowInterstitialForced("p", [](bool) { throw std::runtime_error("caller broke"); });
    w.world.RunFor(5.f);
    EXPECT_TRUE(w.world.Logs(engine::LogType::Exception).empty());
    std::vector<bool> answers;
    w.front.ShowInterstitialForced("p", [&](bool shown) { answers.push_back(shown); });
    w.world.RunFor(5.f);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST(AdServiceChainTest, AMissingAdUnitIsNeverReady) {
    AdsWorld w;
    // Has to happen before the start-up, which is handed the market settings when it is created.
    // Only the interstitial loses its unit, so the rewarded ad shows that the rest still loads.
    w.market.applovin.adUnitInterstitial.clear();
    ASSERT_TRUE(w.StartAndFinish());
    w.world.RunFor(2.f);
    EXPECT_FALSE(w.front.IsInterstitialReady());
    EXPECT_TRUE(w.front.IsRewardedAdReady());
    std::vector<bool> answers;
    w.front.ShowInterstitialForced("p", [&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST(AdServiceChainTest, BannerAndMrecFollowTheirSwitches) {
    AdsWorld w;
    kit::AdConfig ads = w.Ads();
    ads.adSlots.mrecEnabled = false;
    w.ApplyAds(ads);
    ASSERT_TRUE(w.StartAndFinish());
    w.front.ShowBanner();
    w.front.ShowMrec();
    // Held by reference, so the check after HideBanner sees the current state.
    kit::AdsLoaderContext& context = w.initializer->Loader()->Context();
    EXPECT_TRUE(context.BannerShown);
    EXPECT_FALSE(context.MrecShown);
    EXPECT_TRUE(w.Sdk().FindAdView("banner-unit")->shown);
    w.front.HideBanner();
    EXPECT_FALSE(context.BannerShown);
    EXPECT_FALSE(w.Sdk().FindAdView("banner-unit")->shown);
}

}  // namespace
