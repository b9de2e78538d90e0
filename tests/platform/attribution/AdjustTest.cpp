#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "platform/attribution/Adjust.h"
#include "platform/engine/AnalyticsJournal.h"
#include "tests/support/World.h"

namespace {

using attribution::Adjust;
using attribution::AdjustAttribution;

TEST(AdjustTest, StartsWithATokenAndCallsBackAtTheStartAndAtEachChange) {
    test::World world;
    std::vector<AdjustAttribution> seen;
    attribution::AdjustConfig config;
    config.environment = attribution::AdjustEnvironment::Production;
    config.attributionChangedDelegate = [&](const AdjustAttribution& a) { seen.push_back(a); };
    // The token is still empty, so the start is refused and leaves no state behind; the same
    // config works below once it has a token.
    EXPECT_THROW(Adjust::Start(config), std::invalid_argument);
    EXPECT_FALSE(Adjust::Started());

    AdjustAttribution a;
    a.network = "Net";
    a.campaign = "c1";
    Adjust::SetAttribution(a);  // not started: nobody to tell
    EXPECT_TRUE(Adjust::GetAdid().empty());
    config.appToken = "tok";
    Adjust::Start(config);
    EXPECT_TRUE(Adjust::Started());
    EXPECT_EQ(Adjust::StartedEnvironment(), attribution::AdjustEnvironment::Production);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].campaign, "c1");
    EXPECT_EQ(seen[0].adid, Adjust::GetAdid());  // the SDK fills in the device's id
    EXPECT_EQ(Adjust::GetAdid().size(), 32u);

    // Equal data is not reported again, so the second callback comes from "c2" alone.
    Adjust::SetAttribution(a);  // no change
    a.campaign = "c2";
    Adjust::SetAttribution(a);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].campaign, "c2");
    Adjust::Start(config);  // a second start is ignored
    EXPECT_EQ(seen.size(), 2u);
}

TEST(AdjustTest, SettingsFileEventsAndRevenueReachTheJournal) {
    test::World world;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the first Adjust call below.
    std::ofstream(world.rt().DataDir() / Adjust::SETTINGS_FILE)
        << R"({"enabled": false, "adid": "fixed-id", "attribution": {"network": "N", "campaign": "x_CPI",)"
           R"( "trackerToken": "tt", "costAmount": 1.5, "costCurrency": "USD"}})";
    EXPECT_FALSE(Adjust::IsEnabled());
    const auto a = Adjust::GetAttribution();
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->trackerToken, "tt");
    EXPECT_EQ(a->costAmount, 1.5);
    Adjust::Start({"tok", attribution::AdjustEnvironment::Sandbox, nullptr});
    EXPECT_EQ(Adjust::GetAdid(), "fixed-id");

    Adjust::AddSessionCallbackParameter("session_id", "0");
    Adjust::TrackEvent({"abc123"});
    Adjust::TrackAdRevenue({"applovin_max_sdk", 0.02, "USD", "Net", "unit", "place"});
    EXPECT_EQ(Adjust::SessionCallbackParameters().size(), 1u);
    ASSERT_EQ(Adjust::TrackedEvents().size(), 1u);
    const auto lines = engine::AnalyticsJournal::Read(world.rt().DataDir() / "analytics.jsonl");
    // The session parameter is kept in memory and writes no line, leaving the event and the ad
    // revenue.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].sink, "attribution");
    EXPECT_EQ(lines[0].name, "abc123");
    EXPECT_EQ(lines[1].name, "ad_revenue");
    // Compared as text, so the order of the keys counts as well as their values.
    EXPECT_EQ(
        lines[1].parameters.dump(),
        R"({"source":"applovin_max_sdk","revenue":0.02,"currency":"USD","network":"Net","unit":"unit","placement":"place"})");
}

}  // namespace
