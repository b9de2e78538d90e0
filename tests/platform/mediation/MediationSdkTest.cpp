/*
 * Drives the simulated mediation SDK through start, load, show and close, and checks its
 * callbacks, its state and its record of calls. Most tests set chances to 0 or 1, let the
 * fixture's world run for a chosen time and compare the journal with exact lines. Times are picked
 * just below or above a latency, so both too early and too late would fail. The last test leaves
 * the fixture out and reads settings from a file and from JSON texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Errors.h"
#include "tests/platform/mediation/MediationFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/Throws.h"

using namespace mediation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(MediationSdkTest, StartOutcomes) {
    struct Case {
        InitOutcome outcome;
        int answers;
        bool success;
        std::string country;
        size_t networks;
    };
    // A failed start still answers, with an unsuccessful record that has no country. A silent one
    // gives no answer at all.
    const Case cases[] = {{InitOutcome::Success, 1, true, "DE", 3},
                          {InitOutcome::Failure, 1, false, "", 0},
                          {InitOutcome::Silent, 0, false, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.outcome));
        MediationSettings s = test::MediationFixture::Quick();
        s.initOutcome = c.outcome;
        s.countryCode = "DE";
        test::MediationFixture f(s);
        std::vector<SdkConfiguration> answers;
        auto sub =
            f.Sdk().onSdkInitialized.Subscribe([&](const SdkConfiguration& cfg) { answers.push_back(cfg); });
        f.Sdk().Initialize();
        f.Sdk().Initialize();  // a second start is recorded and changes nothing
        // Nine steps of 0.05 seconds end just short of the 0.5 seconds of start latency, so no
        // answer may have come yet.
        f.world.RunFor(0.45f, 0.05f);
        EXPECT_THAT(answers, IsEmpty());
        // A full minute shows that the silent case really stays silent and that the double start
        // does not produce a second answer.
        f.world.RunFor(60, 0.5f);
        ASSERT_EQ(static_cast<int>(answers.size()), c.answers);
        if (c.answers) {
            EXPECT_EQ(answers[0].isSuccessfullyInitialized, c.success);
            EXPECT_EQ(answers[0].countryCode, c.country);
        }
        EXPECT_EQ(f.Sdk().IsInitialized(), c.success);
        EXPECT_EQ(f.Sdk().GetAvailableMediatedNetworks().size(), c.networks);
        EXPECT_THAT(f.Sdk().Calls(), ElementsAre("Initialize", "Initialize"));
    }
}

TEST(MediationSdkTest, LoadsTakeTheirLatencyAndFailTheFirstLoadsAsSet) {
    MediationSettings s = test::MediationFixture::Quick();
    // The load refused before the start uses up one of these two failures. Only one more load
    // fails after Start, and the third succeeds.
    s.interstitial.failFirstLoads = 2;
    test::MediationFixture f(s);
    f.Sdk().LoadInterstitial("ad-int");  // before the start: fails
    f.world.RunFor(1.5f);
    EXPECT_THAT(f.journal, ElementsAre("load failed ad-int -5201"));
    f.journal.clear();

    f.Start();
    f.Sdk().LoadInterstitial("ad-int");
    // The load takes one second: nothing may be heard after 0.9 seconds, and the failure must be
    // there after 1.1.
    f.world.RunFor(0.9f, 0.1f);
    EXPECT_THAT(f.journal, IsEmpty());  // one second of load latency
    f.world.RunFor(0.2f, 0.1f);
    EXPECT_THAT(f.journal, ElementsAre("load failed ad-int 204"));  // the second load, the last to fail
    f.Sdk().LoadInterstitial("ad-int");
    f.Sdk().LoadInterstitial("ad-int");  // already loading: ignored
    f.world.RunFor(2);
    // The journal was not cleared after the failure, so that line is still in front. The two loads
    // in a row add a single "loaded" entry.
    EXPECT_THAT(f.journal, ElementsAre("load failed ad-int 204", "loaded ad-int"));
    EXPECT_TRUE(f.Sdk().IsInterstitialReady("ad-int"));
    EXPECT_FALSE(f.Sdk().IsRewardedAdReady("ad-int"));  // one id, two formats: separate units
    f.Sdk().LoadInterstitial("ad-int");                 // holds an ad: ignored
    f.world.RunFor(2);
    EXPECT_EQ(f.journal.size(), 2u);
}

// The outcomes of 30 loads with even chances, and their revenues.
std::vector<std::string> Outcomes(uint32_t seed) {
    // Quick fixes the seed and the outcomes; here the fill, the latency and the revenue are given
    // room to vary, so that the seed decides them.
    MediationSettings s = test::MediationFixture::Quick();
    s.seed = seed;
    s.interstitial.fillRate = 0.5f;
    s.interstitial.loadLatencyJitter = 0.5f;
    s.interstitial.revenueMin = 0.001;
    s.interstitial.revenueMax = 0.05;
    test::MediationFixture f(s);
    auto sub = f.Sdk().interstitial.onAdLoaded.Subscribe([&](const std::string&, const AdInfo& a) {
        // Writing revenue and latency next to the fixture's own lines makes the comparison
        // stricter: two runs match only if these drawn values agree too, not just the pattern of
        // fills.
        f.journal.push_back(
            fmt::format("{} {:.5f} {}", a.networkName, a.revenue, a.waterfallInfo->latencyMillis));
        f.Sdk().ShowInterstitial("ad-int", "p");
        f.Sdk().CloseAd();
    });
    f.Start();
    for (int i = 0; i < 30; ++i) {
        f.Sdk().LoadInterstitial("ad-int");
        // Two seconds leave room for one second of latency with its jitter, so the loads do not
        // run into each other.
        f.world.RunFor(2);
    }
    return f.journal;
}

TEST(MediationSdkTest, TheSameSeedGivesTheSameAds) {
    const auto a = Outcomes(11);
    EXPECT_EQ(a, Outcomes(11));
    EXPECT_NE(a, Outcomes(12));
    // Searching backwards from position 0 can only match at the start of the text, so this counts
    // the fixture's "loaded ad-int" lines. The bounds are loose and only rule out that nearly none
    // or nearly all of the 30 loads filled.
    const auto fills =
        std::count_if(a.begin(), a.end(), [](const std::string& e) { return e.rfind("loaded", 0) == 0; });
    EXPECT_GT(fills, 5);
    EXPECT_LT(fills, 25);
}

TEST(MediationSdkTest, FullScreenShowPaths) {
    struct Case {
        std::string name;
        AdFormat format;
        float displayFailureRate;
        float rewardRate;
        std::optional<bool> playerCloses;  // none: the ad closes by itself after closeAfter
        std::vector<std::string> journal;
    };
    // Revenue is paid on display, before it is known whether the ad is watched to its end. The
    // reward comes between revenue and hiding, and only for a rewarded ad: a reward rate of 0
    // withholds it, and so does a close with false, even at a rate of 1.
    const Case cases[] = {
        {"interstitial",
         AdFormat::Interstitial,
         0,
         1,
         {},
         {"displayed u", "revenue u place 0.0100", "hidden u"}},
        {"interstitial closed by the player",
         AdFormat::Interstitial,
         0,
         1,
         false,
         {"displayed u", "revenue u place 0.0100", "hidden u"}},
        {"rewarded, watched",
         AdFormat::Rewarded,
         0,
         1,
         {},
         {"rewarded displayed u", "rewarded revenue u place 0.0100", "rewarded reward u coin 5",
          "rewarded hidden u"}},
        {"rewarded, skipped",
         AdFormat::Rewarded,
         0,
         0,
         {},
         {"rewarded displayed u", "rewarded revenue u place 0.0100", "rewarded hidden u"}},
        {"rewarded, closed before the reward",
         AdFormat::Rewarded,
         0,
         1,
         false,
         {"rewarded displayed u", "rewarded revenue u place 0.0100", "rewarded hidden u"}},
        {"display fails", AdFormat::Interstitial, 1, 1, {}, {"display failed u -4205"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediationSettings s = test::MediationFixture::Quick();
        s.interstitial.displayFailureRate = s.rewarded.displayFailureRate = c.displayFailureRate;
        s.rewardRate = c.rewardRate;
        s.rewardLabel = "coin";
        s.rewardAmount = 5;
        test::MediationFixture f(s);
        f.Start();
        const bool rewarded = c.format == AdFormat::Rewarded;
        rewarded ? f.Sdk().LoadRewardedAd("u") : f.Sdk().LoadInterstitial("u");
        // Long enough for the one second of loading. The journal is then cleared so that it holds
        // only what the show causes.
        f.world.RunFor(1.5f);
        f.journal.clear();
        // The opened and closed events tell what is on screen and are separate from the ad
        // callbacks. A failed display must raise neither of them.
        std::vector<std::string> screen;
        auto opened =
            f.Sdk().adOpened.Subscribe([&](const ShowingAd& a) { screen.push_back("open " + a.placement); });
        auto closed =
            f.Sdk().adClosed.Subscribe([&](const ShowingAd& a) { screen.push_back("close " + a.adUnit); });
        rewarded ? f.Sdk().ShowRewardedAd("u", "place", "data") : f.Sdk().ShowInterstitial("u", "place");
        EXPECT_THAT(f.journal, IsEmpty());  // nothing inside the call
        if (c.playerCloses) {
            // The show takes effect on the next frame, so one step is needed before there is an ad
            // on screen to close.
            f.world.Step();
            ASSERT_TRUE(f.Sdk().AdOnScreen());
            EXPECT_EQ(f.Sdk().AdOnScreen()->customData, rewarded ? "data" : "");
            EXPECT_TRUE(f.Sdk().CloseAd(c.playerCloses));
        }
        // Six seconds go past the five after which an ad closes by itself, so all cases have ended
        // here.
        f.world.RunFor(6);
        EXPECT_EQ(f.journal, c.journal);
        EXPECT_FALSE(f.Sdk().AdOnScreen());
        // This holds for a failed display too: the ad is spent and a new one must be loaded.
        EXPECT_FALSE(rewarded ? f.Sdk().IsRewardedAdReady("u")
                              : f.Sdk().IsInterstitialReady("u"));  // used up
        if (c.displayFailureRate == 0) {
            EXPECT_THAT(screen, ElementsAre("open place", "close u"));
            ASSERT_EQ(f.Sdk().Impressions().size(), 1u);
            EXPECT_EQ(f.Sdk().Impressions()[0].placement, "place");
        } else {
            EXPECT_THAT(screen, IsEmpty());
            EXPECT_THAT(f.Sdk().Impressions(), IsEmpty());
        }
    }
}

TEST(MediationSdkTest, ShowsThatCannotStartFailToDisplay) {
    MediationSettings s = test::MediationFixture::Quick();
    s.closeAfter = -1;  // stays until the player closes it
    test::MediationFixture f(s);
    f.Start();
    f.Sdk().ShowInterstitial("u", "p");  // nothing loaded
    f.Sdk().LoadInterstitial("u");
    f.Sdk().LoadRewardedAd("r");
    f.world.RunFor(1.5f);
    f.Sdk().ShowInterstitial("u", "p");
    f.Sdk().ShowRewardedAd("r", "p");  // another ad is on screen
    f.world.RunFor(30);
    // Code -24 stands for a show with no ad loaded, and -23 for a show while another ad is open.
    // The first failure comes before "loaded u" because it does not wait for the load that was
    // asked for right after it.
    EXPECT_THAT(f.journal, ElementsAre("display failed u -24", "loaded u", "rewarded loaded r", "displayed u",
                                       "revenue u p 0.0100", "rewarded display failed r -23"));
    EXPECT_TRUE(f.Sdk().AdOnScreen());
    EXPECT_TRUE(f.Sdk().IsRewardedAdReady("r"));  // a show refused for another ad keeps the ad
    EXPECT_TRUE(f.Sdk().CloseAd());
    // The first close already took the ad off the screen, so there is nothing left to close.
    EXPECT_FALSE(f.Sdk().CloseAd());
}

TEST(MediationSdkTest, BannersAndMrecsLoadShowAndPayPerShow) {
    MediationSettings s = test::MediationFixture::Quick();
    s.banner.failFirstLoads = 1;
    // Counted from creation, the banner fails after 1 second, tries again at 11 and is loaded at
    // 12. The two runs below add up to 12.5 seconds, just past that.
    s.bannerRetry = 10;
    test::MediationFixture f(s);
    f.Start();
    auto& sdk = f.Sdk();
    sdk.CreateBanner("ban", BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor("ban", engine::Color(0, 0, 0, 0));
    sdk.ShowBanner("ban");  // before it loaded: the impression waits for the ad
    sdk.CreateMRec("rec", BannerPosition::Centered);
    f.world.RunFor(1.5f);
    EXPECT_THAT(f.journal, ElementsAre("banner load failed ban 204", "mrec loaded rec"));
    f.world.RunFor(11);  // the banner tries again ten seconds after the failure, and loads
    // Hiding and showing again counts as a new impression even within one frame, so the next step
    // pays for both shows.
    sdk.ShowMRec("rec");
    sdk.HideMRec("rec");
    sdk.ShowMRec("rec");
    f.world.Step();
    EXPECT_THAT(f.journal, ElementsAre("banner load failed ban 204", "mrec loaded rec", "banner loaded ban",
                                       "banner revenue ban  0.0100", "mrec revenue rec  0.0100",
                                       "mrec revenue rec  0.0100"));  // shown twice
    // The pointer leads to the live state and not to a copy: after HideBanner the same pointer
    // reads shown as false. An unknown unit gives null.
    const AdViewState* banner = sdk.FindAdView("ban");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->position, BannerPosition::BottomCenter);
    EXPECT_EQ(banner->backgroundColor, engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(banner->shown);
    EXPECT_EQ(banner->impressions, 1);
    EXPECT_EQ(sdk.FindAdView("rec")->position, BannerPosition::Centered);
    sdk.HideBanner("ban");
    EXPECT_FALSE(banner->shown);
    EXPECT_EQ(sdk.FindAdView("nothing"), nullptr);
    EXPECT_THAT(sdk.Calls(), ElementsAre("Initialize", "CreateBanner(ban, BottomCenter)",
                                         "SetBannerBackgroundColor(ban, 0, 0, 0, 0)", "ShowBanner(ban)",
                                         "CreateMRec(rec, Centered)", "ShowMRec(rec)", "HideMRec(rec)",
                                         "ShowMRec(rec)", "HideBanner(ban)"));
}

TEST(MediationSdkTest, LocalExtraParametersAreKeptPerFormatAndUnit) {
    test::MediationFixture f;
    auto& sdk = f.Sdk();
    // The second value replaces the first under the same unit and name, yet both calls are
    // recorded. The record names the parameter but leaves out its value.
    sdk.SetInterstitialLocalExtraParameter("u", "amazon_ad_response", std::string("bid-1"));
    sdk.SetInterstitialLocalExtraParameter("u", "amazon_ad_response", std::string("bid-2"));
    sdk.SetBannerLocalExtraParameter("b", "amazon_ad_error", 204);
    ASSERT_NE(sdk.FindLocalExtraParameter("u", "amazon_ad_response"), nullptr);
    // any_cast throws unless the type matches exactly, which is why the values were stored as
    // std::string and not as bare literals.
    EXPECT_EQ(std::any_cast<std::string>(*sdk.FindLocalExtraParameter("u", "amazon_ad_response")), "bid-2");
    EXPECT_EQ(std::any_cast<int>(*sdk.FindLocalExtraParameter("b", "amazon_ad_error")), 204);
    EXPECT_EQ(sdk.FindLocalExtraParameter("b", "amazon_ad_response"), nullptr);
    EXPECT_THAT(sdk.Calls(), ElementsAre("SetInterstitialLocalExtraParameter(u, amazon_ad_response)",
                                         "SetInterstitialLocalExtraParameter(u, amazon_ad_response)",
                                         "SetBannerLocalExtraParameter(b, amazon_ad_error)"));
}

TEST(MediationSdkTest, AdRecordsCarryTheWaterfall) {
    test::MediationFixture f;
    f.Start();
    std::optional<AdInfo> info;
    // The record is copied out of the callback so that it can be examined after the run.
    auto sub = f.Sdk().rewarded.onAdLoaded.Subscribe([&](const std::string&, const AdInfo& a) { info = a; });
    f.Sdk().LoadRewardedAd("r");
    f.world.RunFor(1.5f);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->adUnitIdentifier, "r");
    EXPECT_EQ(info->adFormat, "REWARDED");
    EXPECT_FALSE(info->networkName.empty());
    EXPECT_FALSE(info->creativeIdentifier.empty());
    ASSERT_TRUE(info->waterfallInfo);
    // One second of load latency from Quick, given in milliseconds.
    EXPECT_EQ(info->waterfallInfo->latencyMillis, 1000);
    ASSERT_FALSE(info->waterfallInfo->networkResponses.empty());
    // The waterfall ends with the network that filled, and this must be the one named in the ad
    // record.
    EXPECT_TRUE(info->waterfallInfo->networkResponses.back().filled);
    EXPECT_EQ(info->waterfallInfo->networkResponses.back().networkName, info->networkName);
    EXPECT_THAT(ToString(*info), testing::HasSubstr("adUnitId=r"));
}

TEST(MediationSdkTest, ConsentAndDebuggerAreRecorded) {
    test::MediationFixture f;
    // No answer yet and an answer of false are different states: the first is an empty optional,
    // the second an optional that holds false.
    EXPECT_FALSE(f.Sdk().HasUserConsent());
    f.Sdk().SetHasUserConsent(false);
    EXPECT_EQ(f.Sdk().HasUserConsent(), std::optional<bool>(false));
    f.Sdk().ShowMediationDebugger();
    EXPECT_EQ(f.Sdk().MediationDebuggerShows(), 1);
    EXPECT_FALSE(f.Sdk().IsTablet());
    EXPECT_EQ(f.Sdk().Version(), "7.4.0");
    // Only the calls that change or open something are recorded; asking for consent, tablet or
    // version leaves no entry.
    EXPECT_THAT(f.Sdk().Calls(), ElementsAre("SetHasUserConsent(false)", "ShowMediationDebugger"));
}

TEST(MediationSettingsTest, FileInTheDataFolderAndBadMembers) {
    const test::TempDir dir("zb-mediation-settings");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the world below reads it.
    std::ofstream(dir / MediationSettings::FILE_NAME) << R"({"seed": 5, "initOutcome": "Silent",
        "interstitial": {"fillRate": 0.25, "failFirstLoads": 3}, "networks": [{"name": "A", "adapterVersion": "1"}],
        "headerBidding": {"bidRate": 0}, "adQuality": {"initError": "bad key", "blockReasons": ["X", "Y"]}})";
    {
        test::WorldOptions o;
        o.dataDir = dir.String();
        test::World world(o);
        const MediationSettings& s = MediationSimulation::Current().Settings();
        EXPECT_EQ(MediationSimulation::Current().Seed(), 5u);
        EXPECT_EQ(s.initOutcome, InitOutcome::Silent);
        EXPECT_FLOAT_EQ(s.interstitial.fillRate, 0.25f);
        EXPECT_EQ(s.interstitial.failFirstLoads, 3);
        // A format that the file does not mention keeps its built-in defaults.
        EXPECT_FLOAT_EQ(s.rewarded.fillRate, FormatSettings{}.fillRate);
        ASSERT_EQ(s.networks.size(), 1u);
        EXPECT_EQ(s.networks[0].name, "A");
        EXPECT_FLOAT_EQ(s.headerBidding.bidRate, 0);
        EXPECT_EQ(s.adQuality.initError, std::optional<std::string>("bad key"));
        EXPECT_THAT(s.adQuality.blockReasons, ElementsAre("X", "Y"));
    }

    // The texts are valid JSON and fail only when the settings are read from them. For a nested
    // member the message gives the path, such as rewarded.fillRate, so the faulty place can be
    // found.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"initOutcome": "Maybe"})", "initOutcome has no value \"Maybe\""},
        {R"({"rewarded": {"fillRate": "all"}})", "rewarded.fillRate has the wrong type"},
        {R"({"banner": {"revenueMin": 2, "revenueMax": 1}})", "banner.revenueMax is below revenueMin"},
        {R"({"networks": []})", "networks must be a list of at least one network"},
        {R"({"adQuality": 3})", "adQuality.must be an object"},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        // The lambda copies text under its own name because C++17 does not allow a structured
        // binding to be captured directly.
        EXPECT_TRUE(test::ThrowsWithMessage<engine::FormatException>(
            [text = text] { MediationSettings::FromJson(nlohmann::json::parse(text)); },
            testing::HasSubstr(message)))
            << "accepted";
    }
}

}  // namespace
