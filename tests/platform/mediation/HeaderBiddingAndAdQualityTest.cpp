/*
 * Runs the simulated bidding and ad quality services and checks what they answer, when they answer
 * and what they record. Bid requests go out through LoadAd and come back through success or
 * failure listeners once the world's clock moves. Ad quality is started first, told which ad units
 * to watch, and then gives its verdicts on ads loaded through the mediation SDK. Rates of 0 or 1
 * take chance out of the outcomes, so the tests can compare exact texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Errors.h"
#include "platform/mediation/AdQuality.h"
#include "platform/mediation/BidRequest.h"
#include "platform/mediation/HeaderBidding.h"
#include "tests/platform/mediation/MediationFixture.h"

using namespace mediation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every answer of one request, as text.
std::vector<std::string> Answers(test::MediationFixture& f, const std::shared_ptr<BidRequest>& r) {
    // The listeners hold the list through a shared pointer because they stay on the request after
    // this function returns. A reference to a local vector would dangle if the request answered
    // again.
    auto answers = std::make_shared<std::vector<std::string>>();
    r->onSuccess.AddListener(
        [answers](const BidResponse& b) { answers->push_back("bid " + b.pricePoint + " " + b.slotId); });
    r->onFailure.AddListener([answers](const BidError& e) {
        answers->push_back("no bid " + std::to_string(e.code) + " " + e.slotId);
    });
    r->LoadAd();
    // The answer must not arrive inside LoadAd itself, so the list is checked before the clock
    // moves.
    EXPECT_THAT(*answers, IsEmpty());
    f.world.RunFor(1);
    return *answers;
}

TEST(HeaderBiddingTest, RequestsAnswerWithABidOrAnError) {
    // A rate of 1 makes each request win a bid and a rate of 0 makes each one fail with code 204,
    // so both outcomes are certain.
    for (float rate : {1.f, 0.f}) {
        SCOPED_TRACE(rate);
        MediationSettings s = test::MediationFixture::Quick();
        s.headerBidding.bidRate = rate;
        s.headerBidding.pricePoint = "t2p9";
        test::MediationFixture f(s);
        auto& hb = HeaderBidding::Current();
        auto video = BidRequest::CreateVideo(320, 480, "slot-v");
        // The refused load does not count as a send, but it is still written to the call record,
        // which is why LoadAd stands before Initialize in the list below.
        EXPECT_THROW(video->LoadAd(), engine::InvalidOperationException);  // not started yet
        EXPECT_EQ(video->Sends(), 0);

        hb.Initialize("app-1");
        hb.EnableLogging(true);
        hb.EnableTesting(true);
        hb.SetAdNetworkInfo(AdNetwork::Mediation);
        hb.SetMraidSupportedVersions({"1.0", "2.0", "3.0"});
        hb.SetMraidPolicy(MraidPolicy::Custom);
        const std::string expected = rate > 0 ? "bid t2p9 " : "no bid 204 ";
        EXPECT_THAT(Answers(f, video), ElementsAre(expected + "slot-v"));
        EXPECT_THAT(Answers(f, BidRequest::CreateBanner(320, 50, "slot-b")),
                    ElementsAre(expected + "slot-b"));
        EXPECT_THAT(Answers(f, BidRequest::CreateInterstitial("slot-i")), ElementsAre(expected + "slot-i"));
        EXPECT_EQ(video->Sends(), 1);
        // The record keeps calls in order with their arguments. An interstitial has no size of its
        // own and appears as 0x0.
        EXPECT_THAT(hb.Calls(),
                    ElementsAre("LoadAd(Video, 320x480, slot-v)", "Initialize(app-1)", "EnableLogging(true)",
                                "EnableTesting(true)", "SetAdNetworkInfo(Mediation)",
                                "SetMraidSupportedVersions(1.0,2.0,3.0)", "SetMraidPolicy(Custom)",
                                "LoadAd(Video, 320x480, slot-v)", "LoadAd(Banner, 320x50, slot-b)",
                                "LoadAd(Interstitial, 0x0, slot-i)"));
    }
}

TEST(HeaderBiddingTest, BadRequestsAndFailedSends) {
    // A missing slot id or a zero width is refused when the request is created, before there is
    // anything to load.
    EXPECT_THROW(BidRequest::CreateBanner(320, 50, ""), engine::ArgumentException);
    EXPECT_THROW(BidRequest::CreateVideo(0, 480, "v"), engine::ArgumentException);
    MediationSettings s = test::MediationFixture::Quick();
    // The service is started here, so the exception comes from the failing send and not from a
    // missing Initialize. The caller gets only the exception: no listener runs afterwards and the
    // send count stays 0.
    s.headerBidding.sendThrows = true;
    test::MediationFixture f(s);
    HeaderBidding::Current().Initialize("app");
    auto r = BidRequest::CreateInterstitial("i");
    int answers = 0;
    r->onSuccess.AddListener([&](const BidResponse&) { ++answers; });
    r->onFailure.AddListener([&](const BidError&) { ++answers; });
    EXPECT_THROW(r->LoadAd(), engine::InvalidOperationException);
    f.world.RunFor(2);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(r->Sends(), 0);
    EXPECT_THROW(HeaderBidding::Current().Initialize(""), engine::ArgumentException);
}

TEST(AdQualityTest, StartOutcomes) {
    struct Case {
        std::string name;
        std::optional<std::string> settingsError;
        bool silent;
        std::string apiKey;
        // An empty list means the callback never ran, an entry without a value means success, and
        // a text is the error that was reported.
        std::vector<std::optional<std::string>> answers;
    };
    const Case cases[] = {
        {"started", {}, false, "key", {std::nullopt}},
        {"failing", "server said no", false, "key", {std::string("server said no")}},
        {"no key", {}, false, "", {std::string("Missing API key")}},
        {"silent", {}, true, "key", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediationSettings s = test::MediationFixture::Quick();
        s.adQuality.initError = c.settingsError;
        s.adQuality.initSilent = c.silent;
        test::MediationFixture f(s);
        auto& q = AdQuality::Current();
        std::vector<std::optional<std::string>> answers;
        auto sub = q.onInitializationComplete.Subscribe(
            [&](const std::optional<std::string>& e) { answers.push_back(e); });
        // The empty key of the third case must be reported through the callback like a server
        // error, not thrown from InitializeForMediation.
        AdQualityConfiguration cfg;
        cfg.androidApiKey = c.apiKey;
        cfg.fullscreenAdsLimitSeconds = 30;
        q.InitializeForMediation(cfg);
        EXPECT_THAT(answers, IsEmpty());
        f.world.RunFor(5);
        EXPECT_EQ(answers, c.answers);
        // Success needs exactly one answer and no error text in it. The size is tested first
        // because the silent case has no element to read.
        EXPECT_EQ(q.IsInitialized(), c.answers.size() == 1 && !c.answers[0]);
        // The configuration can be read back even when the start failed or never answered.
        EXPECT_EQ(q.Configuration()->fullscreenAdsLimitSeconds, 30);
        EXPECT_EQ(q.Version(), "2.3.1");
    }
}

TEST(AdQualityTest, VerdictsOnWatchedAds) {
    struct Case {
        std::string name;
        float blockRate;
        std::vector<std::string> reasons;
        bool watch;
        std::vector<std::string> verdicts;
        bool readyAfter;
    };
    // A blocked ad is normally withdrawn and no longer ready. With the force close reason the
    // verdict is still "blocked", but the ad stays ready to show. Without a watch there is no
    // verdict, and even a block rate of 1 leaves the ad alone.
    const Case cases[] = {
        {"analyzed", 0, {"MALICIOUS_CONTENT"}, true, {"analyzed INTERSTITIAL"}, true},
        {"blocked",
         1,
         {"MALICIOUS_CONTENT", "AUTO_REDIRECT"},
         true,
         {"blocked INTERSTITIAL MALICIOUS_CONTENT,AUTO_REDIRECT"},
         false},
        {"force close only reports",
         1,
         {AdQuality::FORCE_CLOSE_REASON},
         true,
         {"blocked INTERSTITIAL APP_EXPERIENCE_FORCE_CLOSE_AD"},
         true},
        {"unwatched", 1, {"MALICIOUS_CONTENT"}, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediationSettings s = test::MediationFixture::Quick();
        s.adQuality.blockRate = c.blockRate;
        s.adQuality.blockReasons = c.reasons;
        test::MediationFixture f(s);
        auto& q = AdQuality::Current();
        std::vector<std::string> verdicts;
        // Filled by the load callback and compared in the block callback, so the test also
        // requires that an ad is announced as loaded before its verdict arrives.
        std::string loadedCreative;
        auto loaded = f.Sdk().interstitial.onAdLoaded.Subscribe(
            [&](const std::string&, const AdInfo& a) { loadedCreative = a.creativeIdentifier; });
        auto blocked = q.onAdBlocked.Subscribe([&](const AdIncidentInfo& i) {
            std::string reasons;
            for (const auto& r : i.blockReasons) reasons += (reasons.empty() ? "" : ",") + r;
            verdicts.push_back(std::string("blocked ") + ToString(i.adFormat) + " " + reasons);
            EXPECT_EQ(i.creativeId, loadedCreative);
            EXPECT_FALSE(i.adNetwork.empty());
        });
        auto analyzed = q.onAdAnalyzed.Subscribe([&](const AdIncidentInfo& i) {
            verdicts.push_back(std::string("analyzed ") + ToString(i.adFormat));
        });
        AdQualityConfiguration cfg;
        cfg.androidApiKey = "key";
        q.InitializeForMediation(cfg);
        f.Start();
        // The watch is set before the load, so the verdict can fall on this very ad.
        if (c.watch) q.WatchInterstitial("u");
        q.WatchRewarded("r");  // a rewarded watch sees no interstitial
        f.Sdk().LoadInterstitial("u");
        f.world.RunFor(2);
        EXPECT_EQ(verdicts, c.verdicts);
        EXPECT_EQ(f.Sdk().IsInterstitialReady("u"), c.readyAfter);
    }
}

TEST(AdQualityTest, NoVerdictsBeforeTheStartSucceeded) {
    MediationSettings s = test::MediationFixture::Quick();
    // With this rate a watched ad would be blocked if the service had started, so the silence
    // below comes from the failed start alone.
    s.adQuality.blockRate = 1;
    s.adQuality.initError = "down";
    test::MediationFixture f(s);
    auto& q = AdQuality::Current();
    int verdicts = 0;
    auto sub = q.onAdBlocked.Subscribe([&](const AdIncidentInfo&) { ++verdicts; });
    AdQualityConfiguration cfg;
    cfg.androidApiKey = "key";
    q.InitializeForMediation(cfg);
    q.WatchInterstitial("u");
    f.Start();
    f.Sdk().LoadInterstitial("u");
    f.world.RunFor(3);
    EXPECT_EQ(verdicts, 0);
    EXPECT_TRUE(f.Sdk().IsInterstitialReady("u"));
    // The watch is accepted and recorded even though the start failed; it just has no effect on
    // the ad.
    EXPECT_THAT(q.Calls(), ElementsAre("InitializeForMediation", "WatchInterstitial(u)"));
}

}  // namespace
