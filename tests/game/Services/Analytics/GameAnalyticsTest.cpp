/*
 * Follows analytics events from the game's tracking calls to two sinks, Firebase and the platform
 * client. In development mode the calls end as log lines; otherwise they need the initialized kit,
 * which buffers them until a handler takes them. The KitAnalyticsTest fixture does that hand-over
 * itself through a local registry, so buffering and delivery can be checked apart. Other tests
 * call the event's handler or the Firebase builder directly, for text layout, bad parameter types,
 * queueing and cutting.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Services/Analytics/GameAnalytics.h"
#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Analytics/AnalyticsHandlerRegistry.h"
#include "kit/Runtime/Services/Utils/TypeName.h"
#include "platform/engine/Errors.h"
#include "tests/game/Services/ServicesTestSupport.h"
#include "tests/support/Throws.h"

namespace {

using game::CustomAnalyticEvent;
using game::GameAnalytics;
using Param = CustomAnalyticEvent::EventParam;
using Builder = kit::FirebaseEventBuilder;

TEST(GameAnalyticsTest, InDevelopmentModeEveryEventIsOnlyLogged) {
    test::World world(servicestest::Mode(true));
    struct Case {
        std::function<void()> call;
        std::string line;
    };
    // The lines pin down the facade's conversions: a correct answer becomes 1, a level and stage
    // of 0 become 1, and was_open keeps its type and prints as False. Level events are logged by
    // type name alone, without the level number.
    const Case cases[] = {
        {[] { GameAnalytics::SetupOmbrakitAnalytics(); },
         "Analytics: RegisterEventHandler (CustomAnalyticEvent)"},
        {[] { GameAnalytics::TrackStageChoice(12, true); },
         "Analytics: TrackEvent (eventName: stage_choice, eventParams: (level: 12, correct: 1), "
         "targetFirebase: "
         "True, targetPlinquo: False)"},
        {[] { GameAnalytics::TrackFailRecapPlaybackBegin(0, 0); },
         "Analytics: TrackEvent (eventName: fr_playback_begin, eventParams: (level_num: 1, stage_num: 1), "
         "targetFirebase: True, targetPlinquo: False)"},
        {[] { GameAnalytics::TrackMysteryBoxOpenConversion("box_epic", false); },
         "Analytics: TrackEvent (eventName: mb_open_conversion, eventParams: (box_id: box_epic, was_open: "
         "False), "
         "targetFirebase: True, targetPlinquo: False)"},
        {[] {
             GameAnalytics::TrackCustomEvent("dig_hint", {{"wait", 2.5}, {"count", 0}});
         },
         "Analytics: TrackEvent (eventName: dig_hint, eventParams: (wait: 2.5, count: 0), targetFirebase: "
         "True, "
         "targetPlinquo: False)"},
        {[] { GameAnalytics::TrackCustomEvent("empty", {}); },
         "Analytics: TrackEvent (eventName: empty, eventParams: (), targetFirebase: True, targetPlinquo: "
         "False)"},
        {[] { GameAnalytics::TrackLevelStart(7); }, "Analytics: TrackEvent (LevelStartEvent)"},
        {[] { GameAnalytics::TrackLevelComplete(7); }, "Analytics: TrackEvent (LevelCompleteEvent)"},
        {[] { GameAnalytics::TrackLevelFail(7); }, "Analytics: TrackEvent (LevelFailEvent)"},
    };
    // The notice is written once, on first use, ahead of the first call's own line; the nine calls
    // do not repeat it.
    std::vector<std::string> expected{"Use debug analytics service."};
    for (const Case& c : cases) {
        c.call();
        expected.push_back(c.line);
    }
    EXPECT_EQ(world.Logs(), expected);
    // Registering twice is fine on the debug service: it keeps nothing.
    EXPECT_NO_THROW(GameAnalytics::SetupOmbrakitAnalytics());
}

TEST(GameAnalyticsTest, OutsideDevelopmentModeAnEarlyUseFailsForTheRestOfTheProcess) {
    test::World world(servicestest::Mode(false));
    // The order is part of the test. The first call finds no kit and fails, and the later ones
    // have to fail the same way. With the third in front, the kit would be up before the first
    // access.
    const std::function<void()> calls[] = {
        [] { GameAnalytics::TrackLevelStart(1); },
        [] { GameAnalytics::TrackStageChoice(1, false); },
        [] {
            servicestest::BootKit();  // the kit coming up later does not help
            GameAnalytics::SetupOmbrakitAnalytics();
        },
    };
    for (const auto& call : calls) {
        EXPECT_TRUE(test::Throws<engine::InvalidOperationException>(
            [&] { call(); },
            [&](const engine::InvalidOperationException& e) {
                EXPECT_STREQ(
                    e.what(),
                    "Ombrakit analytics is not initialized yet. Are you trying to access it too early?");
            }))
            << "expected the early-access error";
    }
    // An early use must not fall back to the debug service, which would have left this notice.
    EXPECT_FALSE(world.HasLog("Use debug analytics service."));
}

// With the kit initialized the facade talks to the kit's analytics front; its buffered calls are
// then handed, as the kit's service does, to the handler registered for the type they came in as.
class KitAnalyticsTest : public ::testing::Test {
protected:
    // Firebase is ready from the start, so delivered events do not wait in the builder's queue.
    // The context values all differ, so a mix-up between two fields shows.
    KitAnalyticsTest() {
        servicestest::BootKit();
        Builder::SetFirebaseReady(true);
        context.InitialConfigVersion = "cfg-1";
        context.CurrentConfigVersion = "cfg-7";
        context.CurrentLevel = 4;
        context.SessionEventId = 9;
        context.SessionId = 2;
    }

    // Runs every buffered call through a handler table holding the buffered handlers.
    void Deliver() {
        const kit::StoreOnlyAnalyticsService* buffer = kit::Ombrakit::LazyAnalytics().Buffer();
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_NE(buffer, nullptr);
        kit::AnalyticsHandlerRegistry registry;
        // Handlers go in before the first dispatch, since a call without one is passed over with a
        // warning. The buffer is read but not emptied, so Deliver can run twice over the same
        // calls.
        for (const auto& h : buffer->EventHandlers) registry.Register(h);
        for (const auto& call : buffer->Events) registry.Dispatch(call, context, {});
    }

    // These come before an event's own parameters, in this order. The fixture sets the first five;
    // the last two are what comes out when nothing is set for them. The integers are written as
    // int64_t to match the type the builder stores.
    static std::vector<Builder::Parameter> ContextParams() {
        return {{"initial_config_version", std::string("cfg-1")},
                {"current_config_version", std::string("cfg-7")},
                {"main_level_num", int64_t{4}},
                {"session_event_id", int64_t{9}},
                {"session_id", int64_t{2}},
                {"adjust_id", std::string()},
                {"ua_campaign_type", std::string("Organic")}};
    }

    test::World world{servicestest::Mode(false)};
    kit::AnalyticsGameContext context;
};

TEST_F(KitAnalyticsTest, CustomEventsReachFirebaseWithTypedParametersAfterTheContext) {
    // Once the kit is initialized its warnings reach the console on a debug device only.
    kit::Plinquo::SetDebugDevice(true);
    GameAnalytics::SetupOmbrakitAnalytics();
    GameAnalytics::TrackStageChoice(12, true);
    GameAnalytics::TrackFailRecapPlaybackBegin(0, 0);
    GameAnalytics::TrackMysteryBoxOpenConversion("box_7", false);
    GameAnalytics::TrackLevelStart(12);

    const auto* buffer = kit::Ombrakit::LazyAnalytics().Buffer();
    ASSERT_EQ(buffer->Events.size(), 4u);
    // The type recorded with a call decides its handler later, so it is checked before delivery.
    std::vector<std::string> types;
    for (const auto& call : buffer->Events) types.push_back(kit::TypeName(call.Type()));
    EXPECT_EQ(types, (std::vector<std::string>{"CustomAnalyticEvent", "CustomAnalyticEvent",
                                               "CustomAnalyticEvent", "LevelStartEvent"}));
    Deliver();

    struct Expected {
        std::string name;
        std::vector<Builder::Parameter> own;
    };
    // A bool reaches Firebase as an integer: correct becomes 1 and was_open becomes 0.
    const Expected expected[] = {
        {"stage_choice", {{"level", int64_t{12}}, {"correct", int64_t{1}}}},
        {"fr_playback_begin", {{"level_num", int64_t{1}}, {"stage_num", int64_t{1}}}},
        {"mb_open_conversion", {{"box_id", std::string("box_7")}, {"was_open", int64_t{0}}}},
    };
    const auto sent = Builder::Delivered();
    ASSERT_EQ(sent.size(), 3u);  // the level start has no handler in this table
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(sent[i].Name, expected[i].name);
        // Seven context parameters and then the event's two, nine in all, compared in order.
        std::vector<Builder::Parameter> params = ContextParams();
        params.insert(params.end(), expected[i].own.begin(), expected[i].own.end());
        EXPECT_EQ(sent[i].Parameters, params);
    }
    EXPECT_TRUE(world.HasLogContaining("No event handler found for [LevelStartEvent]"));
    // No event of the game targets the platform client.
    kit::Plinquo::SetCurrentState(kit::Plinquo::State::Initialized);
    // Replays the same buffer. The client has to be initialized for this to prove anything,
    // because before that it receives nothing, whatever the event targets.
    Deliver();
    EXPECT_TRUE(kit::Plinquo::SentEvents().empty());
}

TEST_F(KitAnalyticsTest, ThePlatformClientTextKeepsItsLayoutAndValuesCannotBreakIt) {
    // The text holds quotes that would start a second field and ends in a backslash that would
    // swallow the closing quote. Both need escaping: each quote gets a backslash and the last
    // backslash is doubled.
    CustomAnalyticEvent e("quote_test", {{"name", std::string("a\", \"injected\": \"x\\")},
                                         {"n", int64_t{-3}},
                                         {"ratio", 0.25},
                                         {"flag", true},
                                         {"odd\"key", false}});
    // Both are the reverse of the defaults.
    e.TargetPlinquo(true).TargetFirebase(false);
    CustomAnalyticEvent::EventHandler handler;

    handler.TrackPlinquoEvent(e, context);  // before the client is initialized: nothing
    EXPECT_TRUE(kit::Plinquo::SentEvents().empty());

    kit::Plinquo::SetCurrentState(kit::Plinquo::State::Initialized);
    handler.TrackPlinquoEvent(e, context);
    handler.TrackFirebaseEvent(e, context, nullptr);
    const auto events = kit::Plinquo::SentEvents();
    // One event, not two: the call made before initialization was dropped, not kept for later.
    ASSERT_EQ(events.size(), 1u);
    // Values carry a dollar sign, inside the quotes for text and bare before numbers and booleans,
    // as in $-3 and $True. Booleans are words here, not the 0 and 1 sent to Firebase.
    const auto& sent = events[0];
    EXPECT_EQ(sent.eventName, "quote_test");
    // Every quote inside a name or a text value is escaped, so the five fields stay five.
    EXPECT_EQ(
        sent.context,
        R"({ "name": "$a\", \"injected\": \"x\\", "n": $-3, "ratio": $0.25, "flag": $True, "odd\"key": $False })");
    EXPECT_TRUE(Builder::Delivered().empty());  // Firebase off for this event
}

TEST_F(KitAnalyticsTest, AParameterOfAnUnknownTypeFailsInsideTheSink) {
    Param bad("weird", int64_t{1});
    bad.type = static_cast<Param::Type>(7);
    // The valid parameter comes first, so the failure strikes when the event is partly assembled.
    // The empty Delivered at the end shows that no partial event gets out.
    CustomAnalyticEvent e("odd_event", {{"ok", int64_t{1}}, bad});
    CustomAnalyticEvent::EventHandler handler;
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const Case cases[] = {
        {[&] { handler.TrackFirebaseEvent(e, context, nullptr); },
         "Unexpected event \"odd_event\" value type. (Parameter 'type')"},
        {[&] {
             // Needed because this target is off by default. The client is not initialized here
             // and the call still throws, so values are turned into text before the client's state
             // matters.
             e.TargetPlinquo(true);
             handler.TrackPlinquoEvent(e, context);
         },
         "Unexpected event \"odd_event\" value type. (Parameter 'type')"},
        {[&] { (void)e.ToString(); }, "Unexpected value type. (Parameter 'type')"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(
            test::ThrowsWithMessage<engine::ArgumentOutOfRangeException>([&] { c.call(); }, c.message))
            << "expected " << c.message;
    }
    EXPECT_TRUE(Builder::Delivered().empty());
}

TEST(FirebaseEventBuilderTest, EventsWaitUntilFirebaseIsReadyAndLongTextsAreCut) {
    test::World world;
    const std::string text150(150, 'x'), text100(100, 'y');
    Builder::Handle("first").AddParameter("t", text150).LogEvent();
    Builder::Handle("second")
        .AddParameter("t", text100)
        .AddParameter("n", 3)
        .AddParameter("d", 1.5)
        .LogEvent();
    EXPECT_EQ(Builder::Queue().size(), 2u);
    EXPECT_TRUE(Builder::Delivered().empty());

    Builder::SetFirebaseReady(true);
    EXPECT_TRUE(Builder::Delivered().empty());  // the flag alone sends nothing
    // Logging another event is what empties the queue: the two waiting ones go out first, in their
    // order, then this one.
    Builder::Handle("third").LogEvent();
    const auto sent = Builder::Delivered();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].Name, "first");
    // 150 characters are cut to 100; the next event's text of exactly 100 stays whole.
    EXPECT_EQ(sent[0].Parameters, (std::vector<Builder::Parameter>{{"t", std::string(100, 'x')}}));
    EXPECT_EQ(sent[1].Parameters,
              (std::vector<Builder::Parameter>{{"t", text100}, {"n", int64_t{3}}, {"d", 1.5}}));
    EXPECT_EQ(sent[2].Name, "third");
    EXPECT_TRUE(Builder::Queue().empty());
    // Cut by UTF-16 units, never inside a character: "é" is one unit in two bytes.
    EXPECT_EQ(Builder::CutText(std::string(99, 'a') + "\xC3\xA9" + "z"), std::string(99, 'a') + "\xC3\xA9");
    // This character takes two UTF-16 units, and 99 + 2 exceeds 100. Keeping one would split it,
    // so it is dropped whole. The "é" above fills unit 100 and stays, while the "z" after it goes.
    EXPECT_EQ(Builder::CutText(std::string(99, 'a') + "\xF0\x9F\x98\x80"), std::string(99, 'a'));
}

}  // namespace
