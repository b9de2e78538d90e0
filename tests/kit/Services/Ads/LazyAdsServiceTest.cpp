/*
 * Drives the ads front through its two phases: before a real service is given, and after
 * Initialize hands it one. The tests call the front, then compare the call log of a recording fake
 * with the expected strings, so both the content and the order of forwarded calls are pinned.
 * Banner and MREC requests made early are remembered as state and replayed at the switch, while
 * early show requests are answered false and dropped. The last test takes the same path through
 * the static facade, with a World created first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Ads/LazyAdsService.h"
#include "platform/engine/Errors.h"
#include "tests/kit/KitFakes.h"
#include "tests/support/World.h"

namespace {

using kittest::RecordingAdsService;
using Strings = std::vector<std::string>;

TEST(LazyAdsServiceTest, BeforeTheSwitchEveryShowRequestAnswersNotShownAtOnce) {
    using Show = std::function<void(kit::IAdsService&, kit::IAdsService::ShowCallback)>;
    const std::pair<const char*, Show> requests[] = {
        {"ShowInterstitial",
         [](kit::IAdsService& a, auto cb) { a.ShowInterstitial("ad_int_level_start", cb); }},
        {"ShowInterstitialForced",
         [](kit::IAdsService& a, auto cb) { a.ShowInterstitialForced("ad_int_x", cb); }},
        {"ShowRewardedAd", [](kit::IAdsService& a, auto cb) { a.ShowRewardedAd("ad_rwd_x", cb); }},
    };
    kit::LazyAdsService front;
    for (auto& [name, show] : requests) {
        SCOPED_TRACE(name);
        std::vector<bool> answers;
        show(front, [&](bool shown) { answers.push_back(shown); });
        // Comparing the whole vector checks that the callback ran exactly once and before the show
        // call returned; a late or doubled answer would fail here.
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_NO_THROW(show(front, nullptr));  // interstitial callers may pass none
    }
    EXPECT_FALSE(front.IsInterstitialReady());
    EXPECT_FALSE(front.IsInterstitialReadyForShow());
    EXPECT_FALSE(front.IsRewardedAdReady());
    EXPECT_FALSE(front.IsInitialized());
}

TEST(LazyAdsServiceTest, TheSwitchReplaysTheLastBannerAndMrecState) {
    struct Case {
        Strings before;
        Strings replayed;
    };
    // What is replayed is the final state, not the history: two ShowBanner calls give one, and a
    // show followed by a hide gives none. The replay order is fixed too, banner before MREC, even
    // when ShowMrec came first.
    const Case cases[] = {
        {{}, {}},
        {{"ShowBanner"}, {"ShowBanner"}},
        {{"ShowBanner", "HideBanner"}, {}},
        {{"HideBanner", "ShowBanner", "ShowBanner"}, {"ShowBanner"}},
        {{"ShowMrec"}, {"ShowMrec"}},
        {{"ShowMrec", "HideMrec"}, {}},
        {{"ShowMrec", "ShowBanner"}, {"ShowBanner", "ShowMrec"}},
        {{"ShowBanner", "ShowMrec", "HideBanner"}, {"ShowMrec"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.before));
        kit::LazyAdsService front;
        for (auto& op : c.before) {
            if (op == "ShowBanner") front.ShowBanner();
            if (op == "HideBanner") front.HideBanner();
            if (op == "ShowMrec") front.ShowMrec();
            if (op == "HideMrec") front.HideMrec();
        }
        auto real = std::make_shared<RecordingAdsService>();
        front.Initialize(real);
        EXPECT_EQ(real->calls, c.replayed);
        EXPECT_TRUE(front.IsInitialized());
    }
}

TEST(LazyAdsServiceTest, AfterTheSwitchEveryOperationIsForwarded) {
    kit::LazyAdsService front;
    auto real = std::make_shared<RecordingAdsService>();
    front.Initialize(real);

    std::vector<bool> answers;
    auto record = [&](bool shown) { answers.push_back(shown); };
    front.ShowBanner();
    front.HideBanner();
    front.ShowMrec();
    front.HideMrec();
    front.ShowInterstitial("ad_int_a", record);
    front.ShowInterstitialForced("ad_int_b", record);
    EXPECT_TRUE(front.IsInterstitialReady());
    EXPECT_TRUE(front.IsInterstitialReadyForShow());
    // The fake answers true up to this point, which gives the two interstitial results; after the
    // flip the rewarded show and its readiness query both report false.
    real->answer = false;
    front.ShowRewardedAd("ad_rwd_c", record);
    EXPECT_FALSE(front.IsRewardedAdReady());

    // The readiness queries appear in the log as well, so the front must ask the real service
    // instead of answering from its own state.
    EXPECT_EQ(real->calls,
              (Strings{"ShowBanner", "HideBanner", "ShowMrec", "HideMrec", "ShowInterstitial ad_int_a",
                       "ShowInterstitialForced ad_int_b", "IsInterstitialReady", "IsInterstitialReadyForShow",
                       "ShowRewardedAd ad_rwd_c", "IsRewardedAdReady"}));
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
}

TEST(LazyAdsServiceTest, ALaterSwitchReplaysNothing) {
    kit::LazyAdsService front;
    front.ShowBanner();
    auto first = std::make_shared<RecordingAdsService>();
    front.Initialize(first);
    auto second = std::make_shared<RecordingAdsService>();
    // The banner was requested before the first switch and replayed there. Replacing the service
    // again must not show it a second time, so the second log stays empty.
    front.Initialize(second);
    EXPECT_EQ(first->calls, Strings{"ShowBanner"});
    EXPECT_TRUE(second->calls.empty());
    EXPECT_THROW(front.Initialize(nullptr), engine::ArgumentNullException);
}

TEST(LazyAdsServiceTest, TheFacadeSwitchesItsFront) {
    test::World world;
    kit::Ombrakit::Ads().ShowMrec();
    auto real = std::make_shared<RecordingAdsService>();
    kit::Ombrakit::SetAdsService(real);
    EXPECT_TRUE(kit::Ombrakit::LazyAds().IsInitialized());
    kit::Ombrakit::Ads().ShowInterstitial("ad_int_level_finish", nullptr);
    EXPECT_EQ(real->calls, (Strings{"ShowMrec", "ShowInterstitial ad_int_level_finish"}));
}

}  // namespace
