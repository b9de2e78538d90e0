/*
 * Drives the builder's static queue through its three outcomes: events wait until Firebase is
 * ready, then leave oldest first ahead of the event being logged, and a refusal by the SDK
 * surfaces as an exception from LogEvent. What was sent ends up in the delivered list and in the
 * analytics journal on disk. Both tests create a World first, so that builder and SDK start fresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "platform/engine/AnalyticsJournal.h"
#include "platform/firebase/FirebaseSdk.h"
#include "tests/support/World.h"

namespace {

using Builder = kit::FirebaseEventBuilder;
using Strings = std::vector<std::string>;

Strings Names(const std::vector<Builder::FirebaseEvent>& events) {
    Strings names;
    for (const auto& e : events) names.push_back(e.Name);
    return names;
}

// Reads the settings back and changes one field, so the others survive. A call replaces the
// earlier list; an empty one lets events through again.
void FailOn(Strings names) {
    auto& sdk = firebase::FirebaseSdk::Current();
    auto settings = sdk.GetSettings();
    settings.failingAnalyticsEvents = std::move(names);
    sdk.SetSettings(settings);
}

TEST(FirebaseEventBuilderFlushTest, AFailureMidFlushSendsNothingTwiceAndLosesNothing) {
    test::World world;
    for (const char* name : {"a", "b", "c"}) Builder::Handle(name).LogEvent();
    Builder::SetFirebaseReady(true);
    FailOn({"b"});
    // The flush sends "a" and stops at "b", so "d" is queued behind "c" without having been tried.
    EXPECT_THROW(Builder::Handle("d").LogEvent(), firebase::AnalyticsException);
    EXPECT_EQ(Names(Builder::Delivered()), (Strings{"a"}));
    EXPECT_EQ(Names(Builder::Queue()), (Strings{"b", "c", "d"}));

    FailOn({});
    Builder::Handle("e").LogEvent();
    EXPECT_EQ(Names(Builder::Delivered()), (Strings{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(Builder::Queue().empty());

    // A refused event of its own is the caller's to report; the queue stays empty.
    FailOn({"f"});
    EXPECT_THROW(Builder::Handle("f").LogEvent(), firebase::AnalyticsException);
    EXPECT_TRUE(Builder::Queue().empty());
}

TEST(FirebaseEventBuilderFlushTest, SentEventsGoToTheJournalWithTypedParametersInOrder) {
    test::World world;
    Builder::SetFirebaseReady(true);
    Builder::Handle("level_start")
        .AddParameter("z", "x")
        .AddParameter("a", 3)
        .AddParameter("m", 0.5)
        .LogEvent();
    // The keys z, a, m are not in alphabetical order, so a journal that sorted them would fail
    // here.
    const auto lines = engine::AnalyticsJournal::Read(world.rt().DataDir() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].sink, "firebase");
    EXPECT_EQ(lines[0].name, "level_start");
    EXPECT_EQ(lines[0].parameters.dump(), R"({"z":"x","a":3,"m":0.5})");
}

}  // namespace
