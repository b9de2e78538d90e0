/*
 * Drives an analytics service built from a list of CPA milestones and checks which attribution
 * tokens come out. The fixture keeps one data folder for its whole life and builds a new world and
 * service on it for each run, so counters and fired flags saved in the player preferences carry
 * over. Events go in through Complete and Shown, and Sent reads back the tokens tracked since the
 * previous read. Because a read moves that mark, the order of calls within a test is part of what
 * it checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Analytics/AnalyticsService.h"
#include "kit/Runtime/Services/Analytics/Cpa/CpaEventsService.h"
#include "kit/Runtime/Services/Analytics/Events/AdEvents.h"
#include "kit/Runtime/Services/Analytics/Events/LevelCompleteEvent.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/attribution/Adjust.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/TempDir.h"
#include "tests/support/World.h"

namespace {

using kit::AdType;
using kit::CpaEventsService;
using kit::Ombrakit;
using Strings = std::vector<std::string>;

// Runs of the game on one data folder, each with the service built at its start.
class CpaEventsServiceTest : public ::testing::Test {
protected:
    CpaEventsServiceTest() {
        options.dataDir = dataDir.String();
        options.filePrefs = true;
    }
    ~CpaEventsServiceTest() override { world.reset(); }
    // A new run: the milestones of construction wait until the kit is initialized.
    void Start(std::vector<kit::CpaEvent> milestones) {
        service.reset();
        if (world) engine::PlayerPrefs::Save();  // as the game does when a run ends
        // Emptied before the next line, since assigning the new world directly would build it
        // while the old one was still alive.
        world.reset();
        world = std::make_unique<test::World>(options);
        seen_ = 0;  // a new run's SDK has received nothing yet
        Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>());
        service = std::make_shared<kit::AnalyticsService>(std::move(milestones), "cfg", "cfg");
        Ombrakit::MarkInitialized();
    }
    // Attribution events sent since the last call.
    Strings Sent() {
        Strings tokens;
        // The SDK's list keeps growing within a run, so seen_ marks where the previous read
        // stopped: with 3 tokens read and 5 tracked, indexes 3 and 4 are returned and the mark
        // becomes 5.
        const auto events = attribution::Adjust::TrackedEvents();
        for (size_t i = seen_; i < events.size(); ++i) tokens.push_back(events[i].eventToken);
        seen_ = events.size();
        return tokens;
    }
    void Complete(int level) { service->TrackEvent(kit::LevelCompleteEvent(level)); }
    void Shown(AdType type, bool success) { service->TrackEvent(kit::AdShownEvent(type, "p", success)); }

    const test::TempDir dataDir{"kit-cpa"};
    test::WorldOptions options;
    std::unique_ptr<test::World> world;
    std::shared_ptr<kit::AnalyticsService> service;

private:
    size_t seen_ = 0;
};

// An entry is event type, limit and token. The count types fire once, when their counter reaches
// the limit; level_completed and the two impression types fire on every counted event, so their 99
// and 0 play no part.
const std::vector<kit::CpaEvent> EVERY_KIND{
    {"level_count", 5, "lvl5"},          {"ad_int_count", 3, "int3"},
    {"ad_rwd_count", 2, "rwd2"},         {"level_completed", 99, "lvl_any"},
    {"ad_int_impression", 0, "int_any"}, {"ad_rwd_impression", 0, "rwd_any"},
};

TEST_F(CpaEventsServiceTest, EveryKindFiresAsItsRuleSaysAndOnceOnlyHoldsAcrossRestarts) {
    Start(EVERY_KIND);
    Complete(0);  // runs the start-up queue
    // The every-time milestones fire once at each start, whatever the counters.
    EXPECT_EQ(Sent(), (Strings{"lvl_any", "int_any", "rwd_any"}));
    Complete(3);
    EXPECT_EQ(Sent(), (Strings{"lvl_any"}));
    Complete(5);
    EXPECT_EQ(Sent(), (Strings{"lvl5", "lvl_any"}));
    EXPECT_TRUE(world->HasLog("[CPA lvl5] Level count:5/5"));
    Complete(4);  // not above the stored maximum
    // Level 5 now equals the stored maximum, so replaying it is silent even for lvl_any.
    Complete(5);
    EXPECT_EQ(Sent(), Strings{});
    Shown(AdType::Interstitial, true);
    Shown(AdType::Interstitial, true);
    Shown(AdType::Rewarded, false);  // closed without a reward
    EXPECT_EQ(Sent(), (Strings{"int_any", "int_any"}));
    Shown(AdType::Interstitial, true);
    EXPECT_EQ(Sent(), (Strings{"int3", "int_any"}));
    EXPECT_TRUE(world->HasLog("[CPA int_any] Interstitial AD impression"));
    Shown(AdType::Rewarded, true);
    // The unrewarded ad above did not count, so these two are impressions one and two: the first
    // sends rwd_any alone, the second meets the limit of 2 and sends rwd2 before rwd_any.
    Shown(AdType::Rewarded, true);
    EXPECT_EQ(Sent(), (Strings{"rwd_any", "rwd2", "rwd_any"}));
    EXPECT_EQ(CpaEventsService::MaxCompletedLevel(), 5);
    EXPECT_EQ(CpaEventsService::AdImpressionsInt(), 3);
    EXPECT_EQ(CpaEventsService::AdImpressionsRwd(), 2);

    Start(EVERY_KIND);
    // Level 6 exceeds the stored 5, so one more lvl_any follows the three start-up tokens. The
    // counted milestones stay silent although their limits are met, because their flags were saved
    // in the first run.
    Complete(6);
    EXPECT_EQ(Sent(), (Strings{"lvl_any", "int_any", "rwd_any", "lvl_any"}));
    Shown(AdType::Interstitial, true);
    Shown(AdType::Rewarded, true);
    EXPECT_EQ(Sent(), (Strings{"int_any", "rwd_any"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdjustCpaTracker.Events.lvl5"), 1);
}

TEST_F(CpaEventsServiceTest, StoredCountersFireReachedMilestonesAtTheNextStart) {
    Start({});
    engine::PlayerPrefs::SetInt("CpaEventsService.MaxCompletedLevel", 8);  // as a migration writes it
    engine::PlayerPrefs::SetInt("CpaEventsService.AdImpressionsRwd", 1);
    // The stored 8 meets the limit of lvl8 but not the 9 of lvl9, and one stored reward is short
    // of 2. The rewarded ad further down brings that count to 2.
    Start({{"level_count", 8, "lvl8"}, {"level_count", 9, "lvl9"}, {"ad_rwd_count", 2, "rwd2"}});
    Complete(0);
    EXPECT_EQ(Sent(), (Strings{"lvl8"}));
    Shown(AdType::Rewarded, true);
    EXPECT_EQ(Sent(), (Strings{"rwd2"}));
}

TEST_F(CpaEventsServiceTest, MilestonesOfOneKeyShareTheirFlag) {
    // Both milestones send the same token, so the level firing first sets the flag that the ad
    // count finds when it reaches 1.
    Start({{"level_count", 2, "shared"}, {"ad_int_count", 1, "shared"}});
    Complete(2);
    EXPECT_EQ(Sent(), (Strings{"shared"}));
    Shown(AdType::Interstitial, true);
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(CpaEventsServiceTest, BadMilestonesAreReportedAndTheOthersWork) {
    // The refused entries have a zero limit, a blank key, an unknown type and a negative limit.
    // The valid one stands last, so it can fire only if a refusal does not end the setup.
    Start({{"level_count", 0, "zero"},
           {"level_count", 1, "  "},
           {"level_total", 1, "odd"},
           {"ad_int_count", -2, "neg"},
           {"level_count", 1, "ok"}});
    kit::FirebaseEventBuilder::SetFirebaseReady(true);
    Complete(1);
    EXPECT_EQ(Sent(), (Strings{"ok"}));
    Strings messages, causes;
    for (const auto& e : kit::FirebaseEventBuilder::Delivered()) {
        if (e.Name != "ombrakit_exception") continue;
        for (const auto& p : e.Parameters) {
            if (p.name == "message") messages.push_back(std::get<std::string>(p.value));
            if (p.name == "cause_message") causes.push_back(std::get<std::string>(p.value));
        }
    }
    EXPECT_EQ(messages, (Strings{"Failure while setup CPA event tracker @ level_count",
                                 "Failure while setup CPA event tracker @ level_count",
                                 "Failure while setup CPA event tracker @ level_total",
                                 "Failure while setup CPA event tracker @ ad_int_count"}));
    // Stops the test on a mismatch, because the lines below index four causes.
    ASSERT_EQ(causes.size(), 4u);
    EXPECT_THAT(causes[0], testing::HasSubstr("targetLimit must be a positive number for event: zero"));
    EXPECT_THAT(causes[1], testing::HasSubstr("Event key is empty"));
    EXPECT_THAT(causes[2], testing::HasSubstr("Unsupported CPA event type: level_total"));
    EXPECT_THAT(causes[3], testing::HasSubstr("targetLimit must be a positive number for event: neg"));
}

TEST_F(CpaEventsServiceTest, WithoutMilestonesTheCountersStillGrow) {
    Start({});
    Complete(3);
    Shown(AdType::Interstitial, true);
    // A banner belongs to neither ad counter, so both keep the values they had before it.
    Shown(AdType::Banner, true);
    EXPECT_EQ(Sent(), Strings{});
    EXPECT_EQ(CpaEventsService::MaxCompletedLevel(), 3);
    EXPECT_EQ(CpaEventsService::AdImpressionsInt(), 1);
    EXPECT_EQ(CpaEventsService::AdImpressionsRwd(), 0);
}

}  // namespace
