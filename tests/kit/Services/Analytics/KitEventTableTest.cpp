/*
 * Tracks the kit's analytics events through a real AnalyticsService and compares what arrives at
 * Firebase, at Plinquo and in the debug log. The main test is a table whose rows pair a function
 * that tracks one event with the names, order and sample values expected from it. The rows share
 * one service and one world, so the recorded lists keep growing and a row is judged on what was
 * added since it began. Two further tests cover an ad record without a waterfall, and the network
 * limit together with the revenue switch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Analytics/AnalyticsService.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/Events/ConsentEvents.h"
#include "kit/Runtime/Services/Analytics/Events/EngineLoadEvent.h"
#include "kit/Runtime/Services/Analytics/Events/FirebaseEvents.h"
#include "kit/Runtime/Services/Analytics/Events/FirstGameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/GameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelCompleteEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelFailEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelRestartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/OmbrakitExceptionEvent.h"
#include "kit/Runtime/Services/Analytics/Events/SubsystemLoadEvent.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/attribution/Adjust.h"
#include "tests/support/World.h"

namespace {

using kit::AdType;
using kit::Ombrakit;
using Builder = kit::FirebaseEventBuilder;
using Strings = std::vector<std::string>;

// Parameters that lead, in this order, on events carrying the game context. The engine load,
// subsystem load and failed ad load events go without them, so their rows spell out the full list.
const Strings CONTEXT{"initial_config_version",
                      "current_config_version",
                      "main_level_num",
                      "session_event_id",
                      "session_id",
                      "adjust_id",
                      "ua_campaign_type"};
// The ad record as the reward and revenue events send it. The ad loaded event makes its own
// selection under partly different names, such as ad_revenue in place of value, and so lists them
// in its row.
const Strings AD_INFO{"ad_source",    "ad_unit_name",      "ad_format",      "country_code",
                      "network_name", "network_placement", "waterfall_name", "waterfall_test_name",
                      "creative_id",  "currency",          "value"};

// Appends the lists in argument order and keeps duplicates, since names are compared by position.
// Joining CONTEXT with one more name gives eight entries.
Strings Join(std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Builds a fresh record per call, so a test can alter its own copy. The table repeats several of
// these numbers: latency 120, two network responses and revenue 0.5. A change here has to be
// carried over to those rows.
mediation::AdInfo Info() {
    mediation::AdInfo info;
    info.adUnitIdentifier = "unit-int";
    info.adFormat = "INTER";
    info.networkName = "Net A";
    info.networkPlacement = "np-1";
    info.placement = "level_end";
    info.creativeIdentifier = "cr-9";
    info.revenue = 0.5;
    info.waterfallInfo =
        mediation::WaterfallInfo{"wf", "wf-test", 120, {{"Net A", true, 80}, {"Net B", false, 40}}};
    return info;
}

// One expected Firebase event. params has to match in full and in order, while values is a
// selection: a parameter missing from it is checked by name and position but not by content.
struct Sent {
    std::string name;
    Strings params;
    std::vector<Builder::Parameter> values = {};  // some of the params, with their values
};
// One case of the table. firebase and plinquo are complete lists of what the event adds, so an
// empty plinquo claims that nothing was sent there. An empty debug claims nothing and leaves the
// log unchecked.
struct Row {
    const char* what;
    std::function<void(kit::IAnalyticsService&)> track;
    std::vector<Sent> firebase;
    std::vector<std::pair<std::string, std::string>> plinquo = {};  // event name, context text
    std::string debug = {};
};

class KitEventTableTest : public ::testing::Test {
protected:
    // Makes both destinations ready before a row runs. The closing event drains the start-up queue
    // here, so whatever that sends lies before the marks the rows take and is not mistaken for
    // their output.
    KitEventTableTest() {
        Ombrakit::SetDataService(data);
        Builder::SetFirebaseReady(true);
        Ombrakit::MarkInitialized();
        kit::Plinquo::SetCurrentState(kit::Plinquo::State::Initialized);
        kit::Plinquo::Client().plinquoSavePath = (world.rt().DataDir() / "PlinquoSettings.json").string();
        kit::Plinquo::SetDebugDevice(true);
        service->TrackEvent(kit::FirstGameStartEvent());  // runs the start-up queue
    }
    // Declared first, so it exists before the data and the service are built and is destroyed
    // after them.
    test::World world;
    std::shared_ptr<kit::InMemoryDataService> data = std::make_shared<kit::InMemoryDataService>();
    // The empty milestone list keeps CPA tokens out of these tests.
    std::shared_ptr<kit::AnalyticsService> service =
        std::make_shared<kit::AnalyticsService>(std::vector<kit::CpaEvent>{}, "cfg-7", "cfg-1");
};

// Shows among other things how the ad type steers the Plinquo part: a shown interstitial gives
// int_shown, a rewarded ad rew_shown and a banner nothing, while a missing fill is passed on for
// interstitials but not for rewarded ads. One event may also become two Firebase events: paid
// revenue is sent as ad_revenue and then as ad_impression with the same parameters.
TEST_F(KitEventTableTest, EachEventSendsItsParametersInOrder) {
    // Log lines of the ad record events end in the record's text form, so the expectation is made
    // with the same function.
    const std::string info = mediation::ToString(Info());
    // This object and the error below must outlive the table, because two rows capture them by
    // reference and run later, in the loop.
    std::runtime_error cause("index 4");
    mediation::ErrorInfo error;
    error.code = 204;
    // With no responses in the waterfall the failed load still sends waterfall_response_count,
    // with the value 0.
    error.waterfallInfo = mediation::WaterfallInfo{"wf", "", 30, {}};
    // A row reads as label, action, Firebase events, Plinquo events and log line. Parts left out
    // at the end take the defaults of Row, so a row with a log line but no Plinquo event needs an
    // explicit {} between the two.
    const Row rows[] = {
        {"engine load", [](auto& s) { s.TrackEvent(kit::EngineLoadEvent("BeforeSplashScreen", 1.5f)); },
         {{"engine_load", {"engine_version", "phase", "process_time"},
           {{"phase", std::string("BeforeSplashScreen")}, {"process_time", 1.5}}}}},
        {"subsystem load", [](auto& s) { s.TrackEvent(kit::SubsystemLoadEvent("AppLovinMax", "12.1", 1.f, 2.f)); },
         {{"subsystem_load",
           {"subsystem_name", "subsystem_version", "cmp_status", "start_process_time", "finish_process_time"},
           {{"subsystem_version", std::string("12.1")}, {"cmp_status", std::string()}, {"finish_process_time", 2.0}}}}},
        {"first start", [](auto& s) { s.TrackEvent(kit::FirstGameStartEvent()); },
         {{"first_game_start", Join({CONTEXT, {"time_since_start"}})}}, {}, "FirstGameStartEvent"},
        {"game start", [](auto& s) { s.TrackEvent(kit::GameStartEvent(2, false)); },
         {{"game_start", Join({CONTEXT, {"time_since_start", "ombrakit_version", "local_config"}}),
           {{"session_id", int64_t{2}}, {"ombrakit_version", std::string("1.4.2-rc1")},
            {"local_config", std::string("False")}}}},
         {{"game_start", R"({"load_time":"0","session_nr":"2"})"}},
         "GameStartEvent SessionId:2"},
        {"level start", [](auto& s) { s.TrackEvent(kit::LevelStartEvent(3)); },
         {{"level_start", Join({CONTEXT, {"game_type", "level_num"}}),
           {{"main_level_num", int64_t{3}}, {"game_type", std::string("main")}, {"level_num", int64_t{3}}}}},
         {{"level_start", ""}},
         "LevelStartEvent Level:3"},
        {"level restart", [](auto& s) { s.TrackEvent(kit::LevelRestartEvent(3)); },
         {{"level_restart", Join({CONTEXT, {"game_type", "level_num"}})}}, {}, "LevelRestartEvent Level:3"},
        {"level complete without progress", [](auto& s) { s.TrackEvent(kit::LevelCompleteEvent(3)); },
         {{"level_complete", Join({CONTEXT, {"game_type", "level_num"}})}},
         {{"level_complete", ""}},
         "LevelCompleteEvent Level:3"},
        {"level fail with progress", [](auto& s) { s.TrackEvent(kit::LevelFailEvent(4, kit::LevelProgress{12.3f, 7})); },
         {{"level_fail", Join({CONTEXT, {"game_type", "level_num", "duration_sec", "move_count"}}),
           {{"level_num", int64_t{4}}, {"duration_sec", double{12.3f}}, {"move_count", int64_t{7}}}}},
         {{"level_fail", R"({"durationSec":12.3,"moveCount":7})"}},
         "LevelFailEvent Level:4"},
        {"ad loaded", [](auto& s) { s.TrackEvent(kit::AdLoadedEvent(AdType::Interstitial, "unit-int", Info())); },
         {{"ad_load_ok",
           Join({CONTEXT,
                 {"ad_platform", "ad_type", "country_code", "waterfall_name", "waterfall_test_name", "waterfall_latency",
                  "waterfall_response_count", "network_name", "network_placement", "ad_revenue", "ad_unit"}}),
           {{"ad_platform", std::string("applovinmax")}, {"ad_type", std::string("interstitial")},
            {"waterfall_latency", int64_t{120}}, {"waterfall_response_count", int64_t{2}}, {"ad_revenue", 0.5},
            {"ad_unit", std::string("unit-int")}}}},
         {},
         "AdLoadedEvent AdType:Interstitial " + info},
        {"ad load failed", [&](auto& s) { s.TrackEvent(kit::AdLoadFailedEvent(AdType::Rewarded, "unit-rwd", error)); },
         {{"ad_load_failed",
           {"ad_platform", "ad_type", "country_code", "waterfall_name", "waterfall_test_name", "waterfall_latency",
            "waterfall_response_count"},
           {{"ad_type", std::string("rewarded")}, {"waterfall_response_count", int64_t{0}}}}},
         {},
         "AdLoadFailedEvent AdType:Rewarded $" + mediation::ToString(error)},
        {"ad request", [](auto& s) { s.TrackEvent(kit::AdRequestEvent(AdType::Rewarded, "revive")); },
         {{"ad_request", Join({CONTEXT, {"ad_platform", "ad_type", "placement_id"}}),
           {{"placement_id", std::string("revive")}}}},
         {},
         "AdRequestEvent AdType:Rewarded AdPlacement:revive"},
        {"ad start", [](auto& s) { s.TrackEvent(kit::AdStartEvent(AdType::Interstitial, "level_end")); },
         {{"ad_start", Join({CONTEXT, {"ad_platform", "ad_type", "placement_id"}})}},
         {},
         "AdStartEvent AdType:Interstitial AdPlacement:level_end"},
        {"interstitial no fill", [](auto& s) { s.TrackEvent(kit::AdNoFillEvent(AdType::Interstitial, "level_end")); },
         {{"ad_nofill", Join({CONTEXT, {"ad_type", "placement_id"}})}},
         {{"int_nofill", "level_end"}},
         "AdNoFillEvent AdType:Interstitial AdPlacementlevel_end"},
        {"rewarded no fill", [](auto& s) { s.TrackEvent(kit::AdNoFillEvent(AdType::Rewarded, "revive")); },
         {{"ad_nofill", Join({CONTEXT, {"ad_type", "placement_id"}})}}},
        {"rewarded hidden without reward", [](auto& s) { s.TrackEvent(kit::AdShownEvent(AdType::Rewarded, "revive", false)); },
         {{"ad_complete", Join({CONTEXT, {"ad_platform", "ad_type", "placement_id"}})}},
         {{"rew_shown", "revive"}},
         "AdShownEvent AdType:Rewarded AdPlacement:revive"},
        {"interstitial shown", [](auto& s) { s.TrackEvent(kit::AdShownEvent(AdType::Interstitial, "level_end", true)); },
         {{"ad_complete", Join({CONTEXT, {"ad_platform", "ad_type", "placement_id"}})}},
         {{"int_shown", "level_end"}}},
        {"banner shown", [](auto& s) { s.TrackEvent(kit::AdShownEvent(AdType::Banner, "bottom", true)); },
         {{"ad_complete", Join({CONTEXT, {"ad_platform", "ad_type", "placement_id"}})}}},
        {"reward received",
         [](auto& s) { s.TrackEvent(kit::AdRewardReceivedEvent(AdType::Rewarded, "revive", "unit-rwd", Info())); },
         {{"ad_reward_received", Join({CONTEXT, {"ad_platform"}, AD_INFO, {"placement_id"}}),
           {{"ad_source", std::string("Net A")}, {"ad_unit_name", std::string("unit-int")},
            {"waterfall_name", std::string("wf")}, {"creative_id", std::string("cr-9")},
            {"currency", std::string("USD")}, {"value", 0.5}}}}},
        {"revenue paid", [](auto& s) { s.TrackEvent(kit::AdRevenuePaidEvent(AdType::Interstitial, "unit-int", Info())); },
         {{"ad_revenue", Join({CONTEXT, {"ad_platform", "ad_type"}, AD_INFO})},
          {"ad_impression", Join({CONTEXT, {"ad_platform", "ad_type"}, AD_INFO})}},
         {},
         "AdRevenuePaidEvent AdType:Interstitial " + info},
        {"mediation start",
         [](auto& s) {
             s.TrackEvent(kit::ApplovinMaxInitStatusEvent({{"Google Ad Manager", "23.1.0.0"}, {"unity", "4.9"}}));
         },
         {{"applovin_max_init_status", Join({CONTEXT, {"NETWORK_GOOGLE_AD_MANAGER", "NETWORK_UNITY"}}),
           {{"NETWORK_GOOGLE_AD_MANAGER", std::string("23.1.0.0")}}}},
         {},
         "ApplovinMaxInitStatus with [2] mediated networks"},
        {"consent init", [](auto& s) { s.TrackEvent(kit::ConsentInitEvent("UMP")); },
         {{"consent_init", Join({CONTEXT, {"time_since_start", "consent_type"}}), {{"consent_type", std::string("UMP")}}}}},
        {"consent status", [](auto& s) { s.TrackEvent(kit::ConsentStatusEvent(consent::ConsentStatus::NotRequired)); },
         {{"consent_status", Join({CONTEXT, {"time_since_start", "status"}}), {{"status", std::string("NotRequired")}}}}},
        {"consent error", [](auto& s) { s.TrackEvent(kit::ConsentErrorEvent("form", 3)); },
         {{"consent_error", Join({CONTEXT, {"time_since_start", "type", "error_code"}}),
           {{"type", std::string("form")}, {"error_code", int64_t{3}}}}}},
        {"consent granted", [](auto& s) { s.TrackEvent(kit::ConsentGrantedEvent()); },
         {{"consent_granted", Join({CONTEXT, {"time_since_start"}})}}},
        {"firebase exception", [](auto& s) { s.TrackEvent(kit::FirebaseExceptionEvent("boom")); },
         {{"frbs_exception", Join({CONTEXT, {"time_since_start", "message"}}), {{"message", std::string("boom")}}}},
         {},
         "FirebaseException [boom]"},
        {"kit exception",
         [&](auto& s) { s.TrackEvent(kit::OmbrakitExceptionEvent(kit::OmbrakitExceptionEvent::Cause::Of(&cause), "lost")); },
         {{"ombrakit_exception", Join({CONTEXT, {"message", "cause_type", "cause_message", "cause_stack_trace"}}),
           {{"message", std::string("lost")}, {"cause_type", std::string("std::runtime_error")},
            {"cause_message", std::string("index 4")}, {"cause_stack_trace", std::string()}}}}},
        {"kit exception without anything",
         [](auto& s) { s.TrackEvent(kit::OmbrakitExceptionEvent(std::nullopt, std::nullopt)); },
         {{"ombrakit_exception", CONTEXT}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both recorders accumulate over the rows, so these sizes mark where the output of this
        // row starts.
        const size_t firebaseBefore = Builder::Delivered().size();
        const size_t plinquoBefore = kit::Plinquo::SentEvents().size();
        row.track(*service);
        const auto firebase = Builder::Delivered();
        // Ends the test on a mismatch, since the loop below indexes the delivered list by the
        // expected count. For the revenue row the list has to grow by exactly 2.
        ASSERT_EQ(firebase.size() - firebaseBefore, row.firebase.size());
        for (size_t i = 0; i < row.firebase.size(); ++i) {
            const auto& got = firebase[firebaseBefore + i];
            const Sent& want = row.firebase[i];
            EXPECT_EQ(got.Name, want.name);
            Strings names;
            for (const auto& p : got.Parameters) names.push_back(p.name);
            // Comparing whole lists makes a missing, an extra or a moved parameter fail alike.
            EXPECT_EQ(names, want.params);
            for (const auto& v : want.values) {
                auto it = std::find_if(got.Parameters.begin(), got.Parameters.end(),
                                       [&](const auto& p) { return p.name == v.name; });
                ASSERT_NE(it, got.Parameters.end()) << v.name;
                // Type counts as well as number here, which is why the table writes int64_t{3} for
                // whole values. The duration is double{12.3f} because a float widened to double is
                // about 12.30000019 and would not equal 12.3.
                EXPECT_EQ(it->value, v.value) << v.name;
            }
        }
        const auto plinquo = kit::Plinquo::SentEvents();
        std::vector<std::pair<std::string, std::string>> platform;
        for (size_t i = plinquoBefore; i < plinquo.size(); ++i)
            platform.emplace_back(plinquo[i].eventName, plinquo[i].context);
        // Compared as a whole, so an unexpected Plinquo event fails the row just as a missing one
        // does.
        EXPECT_EQ(platform, row.plinquo);
        if (!row.debug.empty()) {
            EXPECT_TRUE(world.HasLog(row.debug)) << row.debug;
        }
    }
    // A part that fails while tracking is logged and does not raise, as the next test shows, so
    // one look at the log after the loop covers all the rows.
    EXPECT_FALSE(world.HasLogContaining("Failure while"));
}

TEST_F(KitEventTableTest, MediationRecordsWithoutWaterfallsFailOnlyTheirFirebasePart) {
    mediation::AdInfo info = Info();
    // The Firebase part of the loaded event needs the waterfall and fails without it. That failure
    // is caught and logged: TrackEvent returns, and the debug line of the same event is still
    // written.
    info.waterfallInfo.reset();
    service->TrackEvent(kit::AdLoadedEvent(AdType::Interstitial, "unit-int", info));
    EXPECT_TRUE(world.HasLogContaining("[AnalyticsService] Failure while tracking firebase event"));
    EXPECT_TRUE(world.HasLog("AdLoadedEvent AdType:Interstitial " + mediation::ToString(info)));
}

TEST_F(KitEventTableTest, AtMostFourteenNetworksAndRevenueToAttributionOnlyWhenConfigured) {
    std::vector<mediation::MediatedNetworkInfo> networks;
    for (int i = 0; i < 20; ++i) networks.push_back({"net " + std::to_string(i), "1." + std::to_string(i)});
    service->TrackEvent(kit::ApplovinMaxInitStatusEvent(networks));
    const auto sent = Builder::Delivered();
    // The twenty networks are cut to the first fourteen, so with the seven context parameters the
    // event holds 21, and the last name comes from index 13. The log line still counts all 20.
    EXPECT_EQ(sent.back().Parameters.size(), CONTEXT.size() + 14);
    EXPECT_EQ(sent.back().Parameters.back().name, "NETWORK_NET_13");
    EXPECT_TRUE(world.HasLog("ApplovinMaxInitStatus with [20] mediated networks"));

    service->TrackEvent(kit::AdRevenuePaidEvent(AdType::Rewarded, "unit-rwd", Info()));
    // With the ad configuration untouched, paid revenue does not go to attribution. The same event
    // is repeated below with the switch on, and finding a single revenue then shows that the first
    // was dropped, not held back.
    EXPECT_TRUE(attribution::Adjust::TrackedAdRevenues().empty());
    kit::AdConfig ads;
    ads.adjustAdRevenueEnabled = true;
    // Takes effect on the running service, which was built before this change, so the switch is
    // looked up after construction.
    data->Remote().setAdConfig(ads);
    service->TrackEvent(kit::AdRevenuePaidEvent(AdType::Rewarded, "unit-rwd", Info()));
    const auto revenues = attribution::Adjust::TrackedAdRevenues();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].source, "applovin_max_sdk");
    EXPECT_EQ(revenues[0].revenue, 0.5);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_EQ(revenues[0].adRevenueNetwork, "Net A");
    // Unit and placement come from the ad record and not from the event's own argument: the event
    // was given "unit-rwd", yet the record's "unit-int" is reported.
    EXPECT_EQ(revenues[0].adRevenueUnit, "unit-int");
    EXPECT_EQ(revenues[0].adRevenuePlacement, "level_end");
}

}  // namespace
