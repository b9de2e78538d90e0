/*
 * Runs the analytics service against the kit's facade and the fake Firebase, attribution and crash
 * reporting SDKs. The fixture installs an in-memory data service and marks Firebase ready; a test
 * then builds the service with Make, tracks events, and reads the results from the handlers' log,
 * the delivered Firebase events and the console. Order matters throughout: events tracked before
 * Ombrakit::MarkInitialized are queued and go out with a later TrackEvent, and attribution
 * settings have to be in place before the service is constructed, since it reads them then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "kit/Runtime/Config/AppRegistrySettingsResolver.h"
#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Analytics/AnalyticsService.h"
#include "kit/Runtime/Services/Analytics/Events/FirstGameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/GameStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/LevelStartEvent.h"
#include "kit/Runtime/Services/Analytics/Events/OmbrakitExceptionEvent.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "platform/attribution/Adjust.h"
#include "platform/engine/Errors.h"
#include "platform/firebase/FirebaseSdk.h"
#include "tests/kit/Services/Analytics/AnalyticsTestEvents.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using namespace kittest;
using kit::Ombrakit;
using Builder = kit::FirebaseEventBuilder;
using Strings = std::vector<std::string>;
using testing::ElementsAre;

// An event whose text form fails: a fault outside every sink.
struct BrokenEvent : kit::IAnalyticsEvent {
    std::string ToString() const override { throw std::runtime_error("no text"); }
};

Strings Names(const std::vector<Builder::FirebaseEvent>& events) {
    Strings names;
    for (const auto& e : events) names.push_back(e.Name);
    return names;
}

// Yields a marker string when the parameter is missing, so a failed comparison prints "<absent>"
// instead of stopping the test.
Builder::Value Param(const Builder::FirebaseEvent& e, const std::string& name) {
    for (const auto& p : e.Parameters)
        if (p.name == name) return p.value;
    return Builder::Value{std::string("<absent>")};
}

// Returns the first match as a pointer into the caller's vector, or null. The vector must outlive
// the pointer, which is why callers keep the delivered events in a local variable before
// searching.
const Builder::FirebaseEvent* Find(const std::vector<Builder::FirebaseEvent>& events,
                                   const std::string& name) {
    for (const auto& e : events)
        if (e.Name == name) return &e;
    return nullptr;
}

class AnalyticsServiceTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the data service and the Firebase flag are
    // set while the World already exists.
    AnalyticsServiceTest() {
        Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>());
        Builder::SetFirebaseReady(true);
    }
    // The first string is the current config version and the second the initial one; the context
    // reports them in the opposite order.
    std::shared_ptr<kit::AnalyticsService> Make(std::vector<kit::CpaEvent> cpa = {}) {
        return std::make_shared<kit::AnalyticsService>(std::move(cpa), "cfg-7", "cfg-1");
    }
    // Call it before Make, because the token is looked up while the service is being constructed.
    // It writes to the fixture's World, not to one a test creates later.
    void WriteToken(const std::string& token) {
        std::ofstream(world.rt().DataDir() / kit::AppRegistrySettingsResolver::DataFileName)
            << R"({"config": {"android": {"googlePlay": {"adjustAppToken": ")" << token << R"("}}}})";
    }

    test::World world;
    Log sinks = std::make_shared<Strings>();
};

TEST_F(AnalyticsServiceTest, EventsWaitForTheKitThenGoInOrderAheadOfTheNextCall) {
    auto service = Make();
    service->RegisterEventHandler(std::make_shared<FullHandler<LevelEvent>>(sinks));
    service->TrackEvent(LevelEvent(1));
    service->TrackEvent(LevelEvent(2));
    EXPECT_TRUE(sinks->empty());
    // Five start-up events plus LevelEvent 1 and 2 make 7.
    EXPECT_EQ(service->PendingCount(), 7u);  // the start-up report, then the two
    EXPECT_TRUE(Builder::Delivered().empty());

    Ombrakit::MarkInitialized();
    service->TrackEvent(LevelEvent(3));
    // The two queued events come before the one that was tracked last. The debug sink has no
    // entries, as the debug device is not switched on here.
    EXPECT_EQ(*sinks, (Strings{"firebase LevelEvent 1", "plinquo LevelEvent 1", "adjust LevelEvent 1",
                               "firebase LevelEvent 2", "plinquo LevelEvent 2", "adjust LevelEvent 2",
                               "firebase LevelEvent 3", "plinquo LevelEvent 3", "adjust LevelEvent 3"}));
    EXPECT_EQ(service->PendingCount(), 0u);
    EXPECT_EQ(Names(Builder::Delivered()),
              (Strings{"engine_load", "engine_load", "engine_load", "engine_load", "subsystem_load"}));
    // Queued events are numbered as well: five start-up events and three level events bring the
    // counter to 8.
    EXPECT_EQ(service->Context().SessionEventId, 8);
    EXPECT_EQ(service->HandlerCount(), 25u);  // the kit's 24 and the test's
}

TEST_F(AnalyticsServiceTest, StartEventsSetTheSessionAndLevelStartsTheCurrentLevel) {
    auto service = Make();
    service->TrackEvent(kit::FirstGameStartEvent());
    service->TrackEvent(kit::GameStartEvent(5, true));
    Ombrakit::MarkInitialized();
    service->TrackEvent(kit::LevelStartEvent(3));

    const auto sent = Builder::Delivered();
    const auto* first = Find(sent, "first_game_start");
    const auto* start = Find(sent, "game_start");
    const auto* level = Find(sent, "level_start");
    ASSERT_TRUE(first && start && level);
    // Both pointers lead into the same vector, so comparing them compares the positions of
    // delivery.
    EXPECT_LT(first, start);
    EXPECT_EQ(Param(*first, "session_id"), Builder::Value{int64_t{0}});
    // The five start-up events took numbers 1 to 5, so this one is the sixth and still belongs to
    // session 0.
    EXPECT_EQ(Param(*first, "session_event_id"), Builder::Value{int64_t{6}});
    EXPECT_EQ(Param(*start, "session_id"), Builder::Value{int64_t{5}});
    // GameStartEvent(5, true) moves the context to session 5 and restarts the numbering, so it
    // carries 1 itself and the level start that follows carries 2.
    EXPECT_EQ(Param(*start, "session_event_id"), Builder::Value{int64_t{1}});
    EXPECT_EQ(Param(*start, "local_config"), Builder::Value{std::string("True")});
    EXPECT_EQ(Param(*level, "main_level_num"), Builder::Value{int64_t{3}});
    EXPECT_EQ(Param(*level, "session_event_id"), Builder::Value{int64_t{2}});
}

TEST_F(AnalyticsServiceTest, ASecondHandlerIsRefusedAndTheKitsOwnKeepsServing) {
    auto service = Make();
    Ombrakit::MarkInitialized();
    ASSERT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>(
        [&] { service->RegisterEventHandler(std::make_shared<FullHandler<kit::LevelStartEvent>>(sinks)); },
        testing::HasSubstr("Event handler already registered for LevelStartEvent")))
        << "no error";
    // The event has to reach the kit's own handler: the refused one would have written to sinks,
    // which must stay empty.
    service->TrackEvent(kit::LevelStartEvent(2));
    EXPECT_TRUE(sinks->empty());
    const auto sent = Builder::Delivered();
    EXPECT_NE(Find(sent, "level_start"), nullptr);
}

TEST_F(AnalyticsServiceTest, AnEventTrackedAsItsBaseFindsNoHandlerButKeepsItsSideEffect) {
    auto service = Make();
    kit::Plinquo::SetDebugDevice(true);  // the kit's warnings reach the console there
    Ombrakit::MarkInitialized();
    service->TrackEvent(kit::FirstGameStartEvent());  // runs the start-up queue
    // Read after the start-up queue has been run; otherwise its events would be counted in the
    // difference checked below.
    const int before = service->Context().SessionEventId;
    // The explicit template argument files the event under the marker interface, so no handler is
    // found. The context still follows the event's real class: the current level becomes 4 and the
    // counter goes up by one.
    service->TrackEvent<kit::IAnalyticsEvent>(kit::LevelStartEvent(4));
    EXPECT_TRUE(world.HasLog("[AnalyticsService] No event handler found for [LevelStartEvent]"));
    const auto sent = Builder::Delivered();
    EXPECT_EQ(Find(sent, "level_start"), nullptr);
    EXPECT_EQ(service->Context().CurrentLevel, 4);
    EXPECT_EQ(service->Context().SessionEventId, before + 1);
    EXPECT_FALSE(world.HasLog("[AnalyticsService] Adjust disabled"));
}

TEST_F(AnalyticsServiceTest, AFailingQueuedEventLosesOnlyItself) {
    auto service = Make();
    service->RegisterEventHandler(std::make_shared<FirebaseOnlyHandler<LevelEvent>>(sinks));
    service->TrackEvent(LevelEvent(1));
    // Placed between two good events, so that the test sees both that the earlier one is kept and
    // that the rest of the queue still runs.
    service->TrackEvent(BrokenEvent());
    service->TrackEvent(LevelEvent(2));
    Ombrakit::MarkInitialized();
    service->TrackEvent(LevelEvent(3));
    EXPECT_EQ(*sinks, (Strings{"firebase LevelEvent 1 session 0", "firebase LevelEvent 2 session 0",
                               "firebase LevelEvent 3 session 0"}));
    const auto errors = world.Logs(engine::LogType::Error);
    // The count is exactly one: the fault is reported for the broken event alone and is not
    // repeated on later calls.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "[AnalyticsService] TrackEvent error"), 1);
    // The service stays usable.
    service->TrackEvent(LevelEvent(4));
    EXPECT_EQ(sinks->back(), "firebase LevelEvent 4 session 0");
}

TEST_F(AnalyticsServiceTest, AFailingSinkLetsTheNextRunAndADisabledAttributionSdkIsLogged) {
    auto service = Make();
    auto handler = std::make_shared<FullHandler<LevelEvent>>(sinks);
    handler->failing = {"firebase"};
    service->RegisterEventHandler(handler);
    Ombrakit::MarkInitialized();
    attribution::Adjust::SetEnabled(false);
    service->TrackEvent(LevelEvent(1));
    // The firebase entry is there because the handler logs before it throws. The adjust entry is
    // missing because the SDK is disabled, not because of the failure.
    EXPECT_EQ(*sinks, (Strings{"firebase LevelEvent 1", "plinquo LevelEvent 1"}));
    EXPECT_TRUE(world.HasLogContaining("[AnalyticsService] Failure while tracking firebase event"));
    EXPECT_TRUE(world.HasLog("[AnalyticsService] Adjust disabled"));

    attribution::Adjust::SetEnabled(true);
    // With attribution enabled again, the sink just before adjust is made to fail; an adjust entry
    // at the end shows that the chain went on.
    handler->failing = {"plinquo"};
    service->TrackEvent(LevelEvent(2));
    EXPECT_EQ(sinks->back(), "adjust LevelEvent 2");
}

TEST_F(AnalyticsServiceTest, ContextMembersInOrder) {
    auto service = Make();
    // Builds a new builder on each call, so the names reflect the context at that moment and do
    // not pile up between the two checks.
    auto contextOf = [&] {
        std::vector<std::string> out;
        Builder b = Builder::Handle("probe");
        for (const auto& p : b.WithContext(service->Context()).Parameters()) out.push_back(p.name);
        return out;
    };
    const Strings base{"initial_config_version",
                       "current_config_version",
                       "main_level_num",
                       "session_event_id",
                       "session_id",
                       "adjust_id"};
    EXPECT_EQ(contextOf(), base);  // no campaign type before the kit is initialized
    Ombrakit::MarkInitialized();
    Strings full = base;
    full.push_back("ua_campaign_type");
    EXPECT_EQ(contextOf(), full);

    Builder b = Builder::Handle("probe");
    b.WithContext(service->Context());
    EXPECT_EQ(b.Parameters()[0].value, Builder::Value{std::string("cfg-1")});
    EXPECT_EQ(b.Parameters()[1].value, Builder::Value{std::string("cfg-7")});
    EXPECT_EQ(b.Parameters()[5].value, Builder::Value{std::string()});  // the SDK never started
    // No attribution was set in this test, and the campaign type then reads "Organic".
    EXPECT_EQ(b.Parameters()[6].value, Builder::Value{std::string("Organic")});
}

TEST_F(AnalyticsServiceTest, AttributionStartsOnlyWithAnAppTokenAndSessionIdZero) {
    {
        auto service = Make();
        EXPECT_TRUE(world.HasLog("[AnalyticsService] Adjust token is not defined"));
        EXPECT_FALSE(attribution::Adjust::Started());
        // The session parameters are filled in even though the SDK did not start for lack of a
        // token.
        EXPECT_EQ(attribution::Adjust::SessionCallbackParameters(),
                  (std::vector<std::pair<std::string, std::string>>{{"config_version_initial", "cfg-1"},
                                                                    {"config_version_current", "cfg-7"},
                                                                    {"session_id", "0"}}));
    }
    // A second World gives a clean log and its own data directory. The fixture's set-up was done
    // for the first one, so the data service is set again and the token file is written by hand.
    test::World fresh;
    Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>());
    std::ofstream(fresh.rt().DataDir() / kit::AppRegistrySettingsResolver::DataFileName)
        << R"({"config": {"android": {"googlePlay": {"adjustAppToken": "tok-123"}}}})";
    auto service = Make();
    EXPECT_TRUE(attribution::Adjust::Started());
    EXPECT_EQ(attribution::Adjust::StartedEnvironment(), attribution::AdjustEnvironment::Production);
    EXPECT_TRUE(fresh.HasLogContaining("[AnalyticsService] Adjust initialized @ "));
    // The app token must not show up in the console, not even as part of a longer line.
    EXPECT_FALSE(fresh.HasLogContaining("tok-123"));
    Ombrakit::MarkInitialized();
    Builder b = Builder::Handle("probe");
    b.WithContext(service->Context());
    EXPECT_EQ(b.Parameters()[5].value, Builder::Value{attribution::Adjust::GetAdid()});
    EXPECT_EQ(attribution::Adjust::GetAdid().size(), 32u);
}

TEST_F(AnalyticsServiceTest, AnAttributionChangeReachesThePlatformClientAndFirebase) {
    WriteToken("tok-1");
    kit::Plinquo::SetCurrentState(kit::Plinquo::State::Initialized);
    // Keeps the client's save file inside the World's data directory.
    kit::Plinquo::Client().plinquoSavePath = (world.rt().DataDir() / "PlinquoSettings.json").string();
    attribution::AdjustAttribution a;
    a.network = "Net";
    a.campaign = "spring_CPI";
    a.creative = "cr";
    a.adgroup = "ag";
    a.trackerToken = "trk";
    a.adid = "dev-1";
    a.costAmount = 0.25;
    a.costCurrency = "EUR";
    // Set before Make so that the service finds an attribution waiting and handles it during
    // construction.
    attribution::Adjust::SetAttribution(a);
    kit::Plinquo::SetDebugDevice(true);
    auto service = Make();  // attributed already: the callback comes at the start

    EXPECT_TRUE(world.HasLog(
        "[AnalyticsService] Adjust attribution change network:Net campaign:spring_CPI creative:cr adid:dev-1 "
        "adgroup:ag tracker_token:trk cost:0.25 currency:EUR"));
    const auto sent = kit::Plinquo::SentEvents();
    auto conversion = std::find_if(sent.begin(), sent.end(),
                                   [](const auto& e) { return e.eventName == "conversion_data"; });
    ASSERT_NE(conversion, sent.end());
    // The context is compared as exact text, so the key order, the compact form and the cost
    // written as a number are all fixed.
    EXPECT_EQ(conversion->context,
              R"({"adid":"dev-1","network":"Net","campaign":"spring_CPI","adgroup":"ag","creative":"cr",)"
              R"("trackerToken":"trk","currency":"EUR","cost":0.25})");

    const auto delivered = Builder::Delivered();
    // The kit is not marked initialized in this test, yet the event is already delivered: an
    // attribution change does not wait in the queue.
    const auto* change = Find(delivered, "attribution_change");
    ASSERT_NE(change, nullptr);
    Strings names;
    // The first six parameters are the common context, which has no campaign type before the kit
    // is initialized; the event's own parameters start at index 6.
    for (size_t i = 6; i < change->Parameters.size(); ++i) names.push_back(change->Parameters[i].name);
    EXPECT_EQ(names, (Strings{"att_network", "att_campaign", "att_creative", "att_adid", "att_adgroup",
                              "att_tracker_token", "cost", "currency"}));
    EXPECT_EQ(Param(*change, "cost"), Builder::Value{0.25});

    // Unattributed to attributed without a cost: 0 and an empty currency.
    a.costAmount.reset();
    a.costCurrency.clear();
    a.campaign = "later";
    // A second change triggers the callback again, and its event is the last one delivered.
    attribution::Adjust::SetAttribution(a);
    const auto again = Builder::Delivered();
    EXPECT_EQ(Param(again.back(), "att_campaign"), Builder::Value{std::string("later")});
    EXPECT_EQ(Param(again.back(), "cost"), Builder::Value{0.0});
    EXPECT_EQ(Param(again.back(), "currency"), Builder::Value{std::string()});
}

TEST_F(AnalyticsServiceTest, KitExceptionsGoToTheCrashReporterOnlyOnceFirebaseIsReady) {
    auto service = Make();
    Ombrakit::MarkInitialized();
    auto& sdk = firebase::FirebaseSdk::Current();
    // The cause is a local that ends with this lambda. The kit is already initialized, so the
    // event is handled within the call and not left in the queue.
    auto track = [&](std::optional<std::string> message, bool withCause) {
        std::runtime_error cause("bad index");
        service->TrackEvent(kit::OmbrakitExceptionEvent(
            withCause ? kit::OmbrakitExceptionEvent::Cause::Of(&cause) : std::nullopt, std::move(message)));
    };
    Builder::SetFirebaseReady(false);
    // Dropped, not postponed: "early" must not turn up after Firebase becomes ready.
    track("early", true);
    EXPECT_TRUE(sdk.CrashlyticsLogs().empty());
    Builder::SetFirebaseReady(true);
    track("late", true);
    track(std::nullopt, true);
    track(std::nullopt, false);
    // Only a message produces a log line, so the two calls without one add nothing here.
    EXPECT_THAT(sdk.CrashlyticsLogs(), ElementsAre("Error [late]"));
    const auto recorded = sdk.RecordedExceptions();
    // Two records from three calls: a message with a cause is joined under the type "Exception", a
    // cause alone keeps its own type and text, and a call with neither records nothing.
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].typeName, "Exception");
    EXPECT_EQ(recorded[0].message, "late ---> std::runtime_error: bad index");
    EXPECT_EQ(recorded[1].typeName, "std::runtime_error");
    EXPECT_EQ(recorded[1].message, "bad index");
    auto settings = sdk.GetSettings();
    // Firebase remains ready here; switching off collection is enough by itself to keep "off" out
    // of the logs.
    settings.crashlyticsCollectionEnabled = false;
    sdk.SetSettings(settings);
    track("off", false);
    EXPECT_EQ(sdk.CrashlyticsLogs().size(), 1u);
}

}  // namespace
