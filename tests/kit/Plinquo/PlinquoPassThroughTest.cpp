/*
 * Covers two things Plinquo hands on to others: install conversion data, which becomes analytics
 * events, and ad calls, which go to the service set on Ombrakit. Conversion data given before the
 * client has started is held back, then sent as the raw text followed by a summary of source,
 * campaign and creative. Ad calls arrive at a recording service whose log shows their order and
 * ids.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Utils/AtomicFile.h"
#include "platform/engine/Runtime.h"
#include "tests/kit/KitFakes.h"
#include "tests/kit/Plinquo/PlinquoTestSupport.h"
#include "tests/support/World.h"

namespace {

using kit::Plinquo;

TEST(PlinquoPassThroughTest, ConversionDataWaitsForTheClientAndNamesTheInstallsSource) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> data;
        const char* source;
        const char* campaign;
        const char* creative;
    };
    // An "Organic" status overrides the other data, so the media source given beside it is dropped
    // and all three values read Organic. Otherwise source and campaign come from their own keys,
    // and the creative from af_adset ahead of adset, with adset_id used when neither is there.
    // What is missing becomes "Unknown".
    const Case cases[] = {
        {"organic", {{"af_status", "Organic"}, {"media_source", "ignored"}}, "Organic", "Organic", "Organic"},
        {"paid",
         {{"af_status", "Non-organic"},
          {"media_source", "net"},
          {"campaign", "c"},
          {"af_adset", "s1"},
          {"adset", "s2"}},
         "net",
         "c",
         "s1"},
        {"ad set by id", {{"media_source", "net"}, {"adset_id", "42"}}, "net", "Unknown", "42"},
        {"nothing known", {}, "Unknown", "Unknown", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::World world;
        plinquotest::PointAt("");
        Plinquo::Init();
        Plinquo::SendConversionData(c.data, R"({"k":"v"})");
        world.Step();
        // The data has been handed over and a frame has passed, yet nothing may be sent before the
        // client starts.
        for (const auto& e : Plinquo::SentEvents()) EXPECT_NE(e.eventName, "conversion_data");
        ASSERT_TRUE(plinquotest::StartClient(world));
        world.Step();
        std::vector<std::pair<std::string, std::string>> sent;
        // rfind with position 0 is a prefix test, so it catches both "conversion_data" and
        // "conversion_data_saved" in sending order.
        for (const auto& e : Plinquo::SentEvents())
            if (e.eventName.rfind("conversion_data", 0) == 0) sent.emplace_back(e.eventName, e.context);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], (std::pair<std::string, std::string>{"conversion_data", R"({"k":"v"})"}));
        EXPECT_EQ(sent[1].first, "conversion_data_saved");
        const std::string three = std::string(R"("source":")") + c.source + R"(","campaign":")" + c.campaign +
                                  R"(","creative":")" + c.creative + "\"";
        EXPECT_NE(sent[1].second.find(three), std::string::npos) << sent[1].second;
        const std::string file =
            kit::AtomicFile::Read(engine::Runtime::Current()->DataDir() / "PlinquoSettings.json");
        EXPECT_EQ(file.find(three), std::string::npos);  // not written to the file
        // The newest event carries the source in its own field too, not just inside the summary's
        // context.
        EXPECT_EQ(Plinquo::SentEvents().back().source, c.source);
    }
}

TEST(PlinquoPassThroughTest, AdCallsGoToTheKitsAdsService) {
    test::World world;
    auto ads = std::make_shared<kittest::RecordingAdsService>();
    kit::Ombrakit::SetAdsService(ads);
    // The recording service now says no to readiness questions and show requests alike.
    ads->answer = false;
    int actions = 0;
    EXPECT_FALSE(Plinquo::RewardedAvailable());
    EXPECT_FALSE(Plinquo::InterstitialAvailable());
    Plinquo::ShowInterstitial("level_end", [&] { ++actions; });  // no ad shown: the action still runs
    bool rewarded = true;
    Plinquo::ShowRewarded("revive", [&](bool r) { rewarded = r; });
    Plinquo::ShowBanner();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(rewarded);
    // InterstitialAvailable must ask the ready-for-show question, not the plain
    // IsInterstitialReady; the log tells them apart.
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"IsRewardedAdReady", "IsInterstitialReadyForShow",
                                                    "ShowInterstitial level_end", "ShowRewardedAd revive",
                                                    "ShowBanner"}));
}

}  // namespace
