/*
 * Checks the analytics front that can be used before the real service exists. Until it is
 * initialized it stores handlers and events; the hand-over then passes on the handlers first and
 * the events after them in tracking order, and later calls are forwarded directly. The real
 * service writes the calls it gets to its own log and the handlers write to sinks, so both sides
 * of the hand-over are compared as exact lists. The first test uses the kit's own front, the
 * others build one themselves.
 */
#include <gtest/gtest.h>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Analytics/LazyAnalyticsService.h"
#include "platform/engine/Errors.h"
#include "tests/kit/KitFakes.h"
#include "tests/kit/Services/Analytics/AnalyticsTestEvents.h"
#include "tests/support/Throws.h"
#include "tests/support/World.h"

namespace {

using namespace kittest;
using kit::Ombrakit;
using Strings = std::vector<std::string>;

class LazyAnalyticsServiceTest : public ::testing::Test {
protected:
    test::World world;
    // One list shared by the handlers of a test, so it also shows the order between them.
    Log sinks = std::make_shared<Strings>();
    std::shared_ptr<TableAnalyticsService> real = std::make_shared<TableAnalyticsService>();
};

TEST_F(LazyAnalyticsServiceTest, KeepsHandlersAndEventsUntilTheRealServiceComes) {
    kit::IAnalyticsService& front = Ombrakit::Analytics();
    front.TrackEvent(LevelEvent(1));
    front.RegisterEventHandler(std::make_shared<FullHandler<LevelEvent>>(sinks));
    // The type argument picks the handler, not the class of the object: this boss event goes to
    // the LevelEvent handler. The next event is a LevelEvent tracked as IAnalyticsEvent, for which
    // no handler is registered, so it ends in the warning expected below.
    front.TrackEvent<LevelEvent>(std::make_shared<BossLevelEvent>(2));
    front.TrackEvent<kit::IAnalyticsEvent>(LevelEvent(3));
    front.RegisterEventHandler(std::make_shared<FirebaseOnlyHandler<PlainEvent>>(sinks));
    front.TrackEvent(PlainEvent());

    // Nothing is judged or sent while buffered.
    EXPECT_TRUE(sinks->empty());
    EXPECT_TRUE(world.Logs().empty());
    ASSERT_NE(Ombrakit::LazyAnalytics().Buffer(), nullptr);
    EXPECT_EQ(Ombrakit::LazyAnalytics().Buffer()->Events.size(), 4u);

    Ombrakit::SetAnalyticsService(real);

    // Handlers first, then the events in order, each under the type it was tracked as.
    EXPECT_EQ(
        *real->log,
        (Strings{"register kittest::LevelEvent", "register kittest::PlainEvent",
                 "track kittest::LevelEvent LevelEvent 1", "track kittest::LevelEvent LevelEvent 2",
                 "track IAnalyticsEvent LevelEvent 3", "track kittest::PlainEvent kittest::PlainEvent"}));
    EXPECT_EQ(*sinks, (Strings{"debug LevelEvent 1", "firebase LevelEvent 1", "plinquo LevelEvent 1",
                               "adjust LevelEvent 1", "debug LevelEvent 2", "firebase LevelEvent 2",
                               "plinquo LevelEvent 2", "adjust LevelEvent 2",
                               "firebase kittest::PlainEvent session 0"}));
    EXPECT_EQ(world.Logs(engine::LogType::Warning),
              Strings{"[AnalyticsService] No event handler found for [LevelEvent 3]"});
    EXPECT_TRUE(Ombrakit::LazyAnalytics().IsInitialized());
    EXPECT_EQ(Ombrakit::LazyAnalytics().Buffer(), nullptr);
}

TEST_F(LazyAnalyticsServiceTest, ForwardsOnceInitialized) {
    kit::LazyAnalyticsService front;
    front.Initialize(real);
    auto extender = std::make_shared<NoExtender>();
    auto handler = std::make_shared<FullHandler<LevelEvent>>(sinks);
    front.RegisterEventHandler(handler);
    front.TrackEvent(LevelEvent(5), extender);

    EXPECT_EQ(*real->log,
              (Strings{"register kittest::LevelEvent", "track kittest::LevelEvent LevelEvent 5"}));
    // Compares addresses, so the handler has to receive the very extender the caller passed.
    EXPECT_EQ(handler->extenders, std::vector<kit::IAnalyticsEvent::IExtender*>{extender.get()});
    // The real service's own rule reaches the caller directly.
    EXPECT_THROW(front.RegisterEventHandler(std::make_shared<FullHandler<LevelEvent>>(sinks)),
                 engine::ArgumentException);
}

TEST_F(LazyAnalyticsServiceTest, ABufferedEventKeepsItsExtender) {
    kit::LazyAnalyticsService front;
    auto handler = std::make_shared<FullHandler<LevelEvent>>(sinks);
    front.RegisterEventHandler(handler);
    auto extender = std::make_shared<NoExtender>();
    front.TrackEvent(LevelEvent(1), extender);
    front.TrackEvent(LevelEvent(2));

    front.Initialize(real);
    // The extender is stored with its event: the first arrives with its own and the second with
    // null, not with the one used before it.
    EXPECT_EQ(handler->extenders, (std::vector<kit::IAnalyticsEvent::IExtender*>{extender.get(), nullptr}));
}

TEST_F(LazyAnalyticsServiceTest, TwoHandlersForOneTypeMakeTheHandOverRaiseAndTheFrontKeepsBuffering) {
    kit::LazyAnalyticsService front;
    front.RegisterEventHandler(std::make_shared<FullHandler<LevelEvent>>(sinks, "a"));
    // The front takes a second handler for the same type without complaint; the refusal comes from
    // the real service during Initialize.
    front.RegisterEventHandler(std::make_shared<FullHandler<LevelEvent>>(sinks, "b"));
    front.TrackEvent(LevelEvent(1));

    ASSERT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>(
        [&] { front.Initialize(real); }, "Event handler already registered for kittest::LevelEvent"))
        << "expected the real service's refusal";
    EXPECT_FALSE(front.IsInitialized());
    front.TrackEvent(LevelEvent(2));
    // The failed hand-over kept event 1, and event 2 joined it. No sink has run, because the
    // refusal happens while handlers are registered, before an event is replayed.
    EXPECT_EQ(front.Buffer()->Events.size(), 2u);
    EXPECT_TRUE(sinks->empty());
}

// A sink of a replayed event that tracks through the front while the hand-over runs.
class ChainingHandler : public kit::IAnalyticsEventHandler, public kit::IPlinquoEventHandler<LevelEvent> {
public:
    ChainingHandler(kit::IAnalyticsService& front, Log log) : front_(front), log_(std::move(log)) {}
    std::type_index EventType() const override { return typeid(LevelEvent); }
    void TrackPlinquoEvent(const LevelEvent& e, const kit::AnalyticsGameContext&) override {
        log_->push_back("plinquo " + e.ToString());
        // The bound ends the chain: events 1 and 2 track 11 and 12, which are not below 3 and so
        // track nothing more.
        if (e.level < 3) front_.TrackEvent(LevelEvent(e.level + 10));
    }

private:
    // Not owned, so the front has to be alive whenever an event reaches this handler.
    kit::IAnalyticsService& front_;
    Log log_;
};

TEST_F(LazyAnalyticsServiceTest, EventsTrackedDuringTheHandOverAreHandedOverToo) {
    kit::LazyAnalyticsService front;
    front.RegisterEventHandler(std::make_shared<ChainingHandler>(front, sinks));
    front.TrackEvent(LevelEvent(1));
    front.TrackEvent(LevelEvent(2));

    front.Initialize(real);
    // Events 11 and 12 are tracked while 1 and 2 are being replayed, yet they come after both.
    // They queue behind event 2 instead of overtaking it, and Initialize does not finish before
    // they are delivered.
    EXPECT_EQ(*sinks, (Strings{"plinquo LevelEvent 1", "plinquo LevelEvent 2", "plinquo LevelEvent 11",
                               "plinquo LevelEvent 12"}));
    EXPECT_TRUE(front.IsInitialized());
}

}  // namespace
