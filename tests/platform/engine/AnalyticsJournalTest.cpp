#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/AnalyticsJournal.h"
#include "tests/support/World.h"

namespace {

using engine::AnalyticsJournal;

TEST(AnalyticsJournalTest, LinesAreAppendedInOrderAndADamagedLastLineIsSkipped) {
    test::World world;
    AnalyticsJournal& journal = AnalyticsJournal::Current();
    EXPECT_EQ(journal.Path(), world.rt().DataDir() / "analytics.jsonl");
    nlohmann::ordered_json p;
    p["b"] = 1;
    p["a"] = "two";
    journal.Append("firebase", "first", p);
    world.RunFor(1.f);
    journal.Append("attribution", "tok", nullptr);
    // What a process killed mid-write leaves behind.
    std::ofstream(journal.Path(), std::ios::app) << R"({"sink":"firebase","name":"cut)";

    const auto lines = AnalyticsJournal::Read(journal.Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].sink, "firebase");
    EXPECT_EQ(lines[0].name, "first");
    EXPECT_EQ(lines[0].parameters.dump(), R"({"b":1,"a":"two"})");
    EXPECT_EQ(lines[1].sink, "attribution");
    EXPECT_TRUE(lines[1].parameters.empty());
    EXPECT_GT(lines[1].time, lines[0].time);

    // The next run appends after the damage without losing its first line.
    AnalyticsJournal next(journal.Path());
    next.Append("plinquo", "after", nullptr);
    const auto again = AnalyticsJournal::Read(journal.Path());
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[2].name, "after");
    EXPECT_TRUE(AnalyticsJournal::Read(world.rt().DataDir() / "missing.jsonl").empty());
}

}  // namespace
