/*
 * Checks the order, routing and failure handling of the message bus, above all when listeners
 * change the subscriptions while a message is being delivered. Recorders write their names into
 * one shared journal, which then shows who heard what and in which order. New subscriptions go to
 * the front of the list and delivery walks from the back, so the oldest listener hears first. Many
 * of the expected results follow from that walk by position over a live list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Core/Messenger/Messenger.h"
#include "game/Events/ScreenSafeAreaChangedMessage.h"
#include "tests/support/World.h"

namespace {

struct Ping : game::IMessage {
    int n = 0;
};
// Adds nothing to Ping; it exists to show that a derived message type has listeners of its own.
struct LoudPing : Ping {};

// Records its name in a shared journal and runs an optional action while handling.
class Recorder : public game::IMessageListener<Ping> {
public:
    Recorder(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    void OnMessage(const Ping&) override {
        // Recorded before the action runs, so a listener that throws or changes the list still
        // appears in the journal.
        journal_.push_back(name_);
        // The check is needed because calling an empty std::function throws.
        if (action) action();
    }
    std::function<void()> action;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class MessageBusTest : public ::testing::Test {
protected:
    std::vector<std::string> Exceptions() const { return world.Logs(engine::LogType::Exception); }

    test::World world;
    game::MessageBus bus;
    std::vector<std::string> journal;
    // Declared after journal, because each recorder keeps a reference to it and members are
    // destroyed in reverse order.
    Recorder a{"A", journal}, b{"B", journal}, c{"C", journal}, d{"D", journal};
};

TEST_F(MessageBusTest, ListenersHearInTheOrderTheySubscribed) {
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&b);
    bus.Subscribe<Ping>(&c);
    bus.Send(Ping{});
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(MessageBusTest, ASecondSubscriptionHearsTwiceAndUnsubscribeRemovesTheNewerOne) {
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&b);
    bus.Subscribe<Ping>(&a);
    bus.Send(Ping{});
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "A"}));

    journal.clear();
    // From front to back the list is A, B, A. Removal takes the first match, the newer A, which
    // leaves the older one to be heard before B.
    bus.Unsubscribe<Ping>(&a);
    bus.Send(Ping{});
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));

    bus.Unsubscribe<Ping>(&c);                                     // never subscribed
    bus.Unsubscribe<game::ScreenSafeAreaChangedMessage>(nullptr);  // a type without a list
    EXPECT_EQ(bus.ListenerCount<Ping>(), 2);
}

TEST_F(MessageBusTest, AFailingListenerEndsThatDeliveryOnly) {
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&b);
    bus.Subscribe<Ping>(&c);
    b.action = [] { throw std::runtime_error("listener broke"); };

    // The exception stays inside Send: it is logged once, and C, next in line after B, is not
    // reached.
    EXPECT_NO_THROW(bus.Send(Ping{}));
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(Exceptions().size(), 1u);
    EXPECT_NE(Exceptions()[0].find("listener broke"), std::string::npos);

    // The next send starts again from the oldest listener.
    journal.clear();
    b.action = nullptr;
    bus.Send(Ping{});
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(MessageBusTest, AListenerMayUnsubscribeItselfWhileHearing) {
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&b);
    bus.Subscribe<Ping>(&c);
    // The list is C, B, A with A at position 2. Removing A leaves C and B at positions 0 and 1,
    // the very ones still to be visited, so nobody is skipped.
    a.action = [&] { bus.Unsubscribe<Ping>(&a); };
    bus.Send(Ping{});
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(Exceptions().empty());
    journal.clear();
    bus.Send(Ping{});
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "C"}));
}

TEST_F(MessageBusTest, ASubscriptionDuringDeliveryShiftsTheLiveList) {
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&b);
    bus.Subscribe<Ping>(&c);
    // Many at once, so the list has to grow its storage under the delivery.
    std::vector<std::unique_ptr<Recorder>> late;
    a.action = [&] {
        for (int i = 0; i < 64; ++i) {
            late.push_back(std::make_unique<Recorder>("late", journal));
            bus.Subscribe<Ping>(late.back().get());
        }
        a.action = nullptr;
    };
    bus.Send(Ping{});
    // The walk goes on by position over the list as it now is: 64 entries went in at the front,
    // so the positions still to visit hold newcomers.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0], "A");
    EXPECT_EQ(journal[1], "late");
    EXPECT_TRUE(Exceptions().empty());
    // The 3 original entries plus 64 new ones.
    EXPECT_EQ(bus.ListenerCount<Ping>(), 67);
}

TEST_F(MessageBusTest, UnsubscribingOthersDuringDeliveryIsLoggedAndEndsIt) {
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&b);
    bus.Subscribe<Ping>(&c);
    c.action = [&] {};
    a.action = [&] {
        // After both removals only A is left, at position 0. The walk goes on to position 1, which
        // no longer exists, and the resulting error is logged instead of leaving Send.
        bus.Unsubscribe<Ping>(&b);
        bus.Unsubscribe<Ping>(&c);
    };
    EXPECT_NO_THROW(bus.Send(Ping{}));
    EXPECT_EQ(journal, std::vector<std::string>{"A"});
    EXPECT_EQ(Exceptions().size(), 1u);
}

TEST_F(MessageBusTest, ClearDuringDeliveryLetsItFinishOverTheListItStarted) {
    bus.Subscribe<Ping>(&a);
    bus.Subscribe<Ping>(&b);
    a.action = [&] { bus.Clear(); };
    bus.Send(Ping{});
    // B is still heard although the bus is already empty, unlike with Unsubscribe, which changes
    // the list being walked.
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(Exceptions().empty());
    EXPECT_EQ(bus.ListenerCount<Ping>(), 0);
    // The next send finds nobody.
    bus.Send(Ping{});
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(MessageBusTest, MessagesAreRoutedByTheTypeNamedAtTheCall) {
    bus.Subscribe<Ping>(&a);
    LoudPing loud;
    // The type argument picks the listener list, not the object's class or its base, so Ping
    // listeners miss this one. The same object sent as Ping reaches them.
    bus.Send<LoudPing>(loud);
    EXPECT_TRUE(journal.empty());
    bus.Send<Ping>(loud);
    EXPECT_EQ(journal, std::vector<std::string>{"A"});
}

class SafeAreaListener : public game::IMessageListener<game::ScreenSafeAreaChangedMessage> {
public:
    // Keeps the address rather than a copy, so that the test can tell whether two sends delivered
    // the same object.
    void OnMessage(const game::ScreenSafeAreaChangedMessage& m) override { seen.push_back(&m); }
    std::vector<const game::ScreenSafeAreaChangedMessage*> seen;
};

TEST_F(MessageBusTest, SendsWithoutAMessageDeliverOneKeptInstance) {
    SafeAreaListener listener;
    // The message type is deduced from the listener's base class.
    bus.Subscribe(&listener);
    bus.Send<game::ScreenSafeAreaChangedMessage>();
    bus.Send<game::ScreenSafeAreaChangedMessage>();
    ASSERT_EQ(listener.seen.size(), 2u);
    EXPECT_EQ(listener.seen[0], listener.seen[1]);

    // Nobody listens to Ping: nothing happens.
    EXPECT_NO_THROW(bus.Send<Ping>());
    EXPECT_EQ(bus.ListenerCount<Ping>(), 0);
}

// A plain TEST, so no fixture World is alive beside the two created here in turn. The recorder
// outlives the first World, but its subscription does not.
TEST(MessengerTest, EachRuntimeHasItsOwnBus) {
    std::vector<std::string> journal;
    Recorder a{"A", journal};
    {
        test::World world;
        game::Messenger::Subscribe<Ping>(&a);
        game::Messenger::Send(Ping{});
        EXPECT_EQ(journal.size(), 1u);
    }
    test::World next;
    game::Messenger::Send(Ping{});
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(game::Messenger::Global().ListenerCount<Ping>(), 0);
}

}  // namespace
