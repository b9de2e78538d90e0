/*
 * Exercises the table that maps an event type to its handler and runs that handler's sinks. A test
 * registers recording handlers, wraps an event with CallAs, and dispatches it with a context and a
 * pair of gates for the debug and adjust sinks. The handlers write to the fixture's shared log,
 * while the registry's own warnings and errors are read back from the World, so the two kinds of
 * output are checked apart.
 */
#include <gtest/gtest.h>

#include "kit/Runtime/Services/Analytics/AnalyticsHandlerRegistry.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "platform/engine/Errors.h"
#include "tests/kit/Services/Analytics/AnalyticsTestEvents.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using namespace kittest;
using kit::AnalyticsEventCall;
using Strings = std::vector<std::string>;

// T is the type the call is filed under and E is the event's own class, and they may differ:
// CallAs<LevelEvent>(BossLevelEvent(7)) looks up LevelEvent. The event is stored as E, so it is
// not sliced to T.
template <typename T, typename E>
AnalyticsEventCall CallAs(E e, kit::AnalyticsEventCall::Extender x = nullptr) {
    return AnalyticsEventCall::Of<T>(std::make_shared<const E>(std::move(e)), std::move(x));
}

class AnalyticsHandlerRegistryTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the registry and destroyed after it.
    test::World world;
    Log log = std::make_shared<Strings>();
    kit::AnalyticsHandlerRegistry registry;
    kit::AnalyticsGameContext context;

    Strings Errors() const { return world.Logs(engine::LogType::Error); }
};

TEST_F(AnalyticsHandlerRegistryTest, SecondHandlerForATypeIsRefusedAndTheFirstStays) {
    registry.Register(std::make_shared<FullHandler<LevelEvent>>(log, "first"));
    ASSERT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>(
        [&] { registry.Register(std::make_shared<FullHandler<LevelEvent>>(log, "second")); },
        "Event handler already registered for kittest::LevelEvent"))
        << "expected a refusal";
    EXPECT_EQ(registry.Count(), 1u);
    // With both gates off, two sinks remain. The tag in their entries shows that the handler kept
    // is the first one and that the refused registration replaced nothing.
    registry.Dispatch(CallAs<LevelEvent>(LevelEvent(1)), context, {.debug = false, .adjust = false});
    EXPECT_EQ(*log, (Strings{"firebase/first LevelEvent 1", "plinquo/first LevelEvent 1"}));

    EXPECT_THROW(registry.Register(nullptr), engine::ArgumentNullException);
}

TEST_F(AnalyticsHandlerRegistryTest, SinksRunInOrderWithTheContextAndTheExtender) {
    auto handler = std::make_shared<FullHandler<LevelEvent>>(log);
    registry.Register(handler);
    auto extender = std::make_shared<NoExtender>();

    // Empty gates leave the debug and adjust sinks on, so four entries are expected, in the order
    // debug, firebase, plinquo, adjust.
    EXPECT_TRUE(registry.Dispatch(CallAs<LevelEvent>(LevelEvent(4), extender), context, {}));
    EXPECT_EQ(*log, (Strings{"debug LevelEvent 4", "firebase LevelEvent 4", "plinquo LevelEvent 4",
                             "adjust LevelEvent 4"}));
    EXPECT_EQ(handler->extenders, std::vector<kit::IAnalyticsEvent::IExtender*>{extender.get()});
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AnalyticsHandlerRegistryTest, GatedAndMissingSinksAreSkippedSilently) {
    registry.Register(std::make_shared<FullHandler<LevelEvent>>(log));
    registry.Register(std::make_shared<FirebaseOnlyHandler<PlainEvent>>(log));
    // Set after registration: the context is passed at dispatch, so the PlainEvent entry below
    // must show session 9.
    context.SessionId = 9;

    registry.Dispatch(CallAs<LevelEvent>(LevelEvent(2)), context, {.debug = false, .adjust = true});
    registry.Dispatch(CallAs<LevelEvent>(LevelEvent(3)), context, {.debug = true, .adjust = false});
    registry.Dispatch(CallAs<PlainEvent>(PlainEvent()), context, {});

    EXPECT_EQ(*log, (Strings{"firebase LevelEvent 2", "plinquo LevelEvent 2", "adjust LevelEvent 2",
                             "debug LevelEvent 3", "firebase LevelEvent 3", "plinquo LevelEvent 3",
                             "firebase kittest::PlainEvent session 9"}));
    // A closed gate or a sink the handler lacks is normal, so no log of any level may appear, not
    // just no error.
    EXPECT_TRUE(world.Logs().empty());
}

TEST_F(AnalyticsHandlerRegistryTest, AFailingSinkIsLoggedAndTheOthersStillRun) {
    struct Case {
        std::string sink;
        std::string line;
    };
    const Case cases[] = {
        {"debug", "[AnalyticsService] Failure while tracking debug event"},
        {"firebase", "[AnalyticsService] Failure while tracking firebase event"},
        {"plinquo", "[AnalyticsService] Failure while tracking plinquo event"},
        {"adjust", "[AnalyticsService] Failure while tracking adjust event"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sink);
        world.ClearLogs();
        log->clear();
        // A new table for each case, because a second handler for LevelEvent would be refused by
        // the one already filled.
        kit::AnalyticsHandlerRegistry table;
        auto handler = std::make_shared<FullHandler<LevelEvent>>(log);
        handler->failing = {c.sink};
        table.Register(handler);

        EXPECT_NO_THROW(table.Dispatch(CallAs<LevelEvent>(LevelEvent(1)), context, {}));
        // Sink writes its entry before it throws, so the failing sink is counted too: four entries
        // mean that the other three also ran.
        EXPECT_EQ(log->size(), 4u);
        EXPECT_EQ(Errors(), Strings{c.line});
        // The console prints the line alone: the exception is for the crash reporter.
        ASSERT_FALSE(world.rt().Log().Captured().empty());
        EXPECT_EQ(world.rt().Log().Captured().back().stackTrace.find(c.sink + " broke"), std::string::npos);
    }
}

TEST_F(AnalyticsHandlerRegistryTest, HandlerIsChosenByTheTypeNamedAtTheCall) {
    registry.Register(std::make_shared<FullHandler<LevelEvent>>(log));

    // A derived event named as its base is handled by the base's handler...
    EXPECT_TRUE(
        registry.Dispatch(CallAs<LevelEvent>(BossLevelEvent(7)), context, {.debug = false, .adjust = false}));
    // ...and an event named as the marker finds none, though its own class has one.
    EXPECT_FALSE(registry.Dispatch(CallAs<kit::IAnalyticsEvent>(LevelEvent(8)), context, {}));
    // The lookup does not climb to the base class: a LevelEvent handler exists, yet an event named
    // BossLevelEvent finds none. The warning prints the event's text, which is inherited, hence
    // "LevelEvent 9" below.
    EXPECT_FALSE(registry.Dispatch(CallAs<BossLevelEvent>(BossLevelEvent(9)), context, {}));
    EXPECT_FALSE(registry.Dispatch(CallAs<PlainEvent>(PlainEvent()), context, {}));

    EXPECT_EQ(*log, (Strings{"firebase LevelEvent 7", "plinquo LevelEvent 7"}));
    EXPECT_EQ(world.Logs(engine::LogType::Warning),
              (Strings{"[AnalyticsService] No event handler found for [LevelEvent 8]",
                       "[AnalyticsService] No event handler found for [LevelEvent 9]",
                       "[AnalyticsService] No event handler found for [kittest::PlainEvent]"}));
}

}  // namespace
