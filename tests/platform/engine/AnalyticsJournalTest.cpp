/*
 * Appends events to the analytics journal and reads the file back, so the checks are on what
 * reached the disk. One test leaves a cut line at the end of the file, the other makes the path
 * unwritable for a while. Both move the simulated clock, which gives the entries their times and
 * decides when a failed journal is tried again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/AnalyticsJournal.h"
#include "tests/support/World.h"

namespace {

using engine::AnalyticsJournal;

TEST(AnalyticsJournalTest, LinesAreAppendedInOrderAndADamagedLastLineIsSkipped) {
    test::World world;
    AnalyticsJournal& journal = AnalyticsJournal::Current();
    EXPECT_EQ(journal.Path(), world.rt().DataDir() / "analytics.jsonl");
    // Keeps insertion order, so b stays before a in the dump below; a plain json object would sort
    // the keys.
    nlohmann::ordered_json p;
    p["b"] = 1;
    p["a"] = "two";
    journal.Append("firebase", "first", p);
    // Moves the clock so that the second entry gets a later time than the first.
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
    // The cut text has no newline after it. Joined to it, this entry would be lost as part of the
    // damaged line, yet three entries are expected.
    next.Append("plinquo", "after", nullptr);
    const auto again = AnalyticsJournal::Read(journal.Path());
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[2].name, "after");
    EXPECT_TRUE(AnalyticsJournal::Read(world.rt().DataDir() / "missing.jsonl").empty());
}

TEST(AnalyticsJournalTest, AJournalThatCannotBeWrittenIsToldOnceAndTriedAgainAMinuteLater) {
    struct Case {
        const char* name;
        // damage runs before the first Append, and mend undoes it so that a later try can succeed.
        std::function<void(const std::filesystem::path&)> damage, mend;
    };
    std::vector<Case> cases = {
        {"a directory", [](const auto& p) { std::filesystem::create_directory(p); },
         [](const auto& p) { std::filesystem::remove(p); }},
    };
    if (::geteuid() != 0)  // the superuser writes read-only files
        cases.push_back({"read-only",
                         [](const auto& p) { std::ofstream(p).flush(), ::chmod(p.c_str(), 0444); },
                         [](const auto& p) { ::chmod(p.c_str(), 0644); }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::World world;
        AnalyticsJournal& journal = AnalyticsJournal::Current();
        c.damage(journal.Path());
        for (int i = 0; i < 5; ++i) journal.Append("firebase", "lost", nullptr);
        const std::string warning = "Analytics journal " + journal.Path().string() + " cannot be written";
        int warnings = 0;
        // Searching from position 0 matches only at the start of a line, so this counts lines that
        // begin with the warning.
        for (const std::string& line : world.Logs(engine::LogType::Warning))
            warnings += line.rfind(warning, 0) == 0;
        EXPECT_EQ(warnings, 1);

        c.mend(journal.Path());
        world.RunFor(30.f, 0.5f);
        journal.Append("firebase", "within the minute", nullptr);  // not tried yet
        // 30 s and 31 s make 61 s since the failure, just past the minute. The entry appended at
        // 30 s was dropped and not queued, so it is absent from the file.
        world.RunFor(31.f, 0.5f);
        journal.Append("firebase", "kept", nullptr);
        // Once a write has succeeded, the next one goes through without a wait.
        journal.Append("firebase", "kept too", nullptr);
        const auto lines = AnalyticsJournal::Read(journal.Path());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].name, "kept");
        EXPECT_EQ(lines[1].name, "kept too");
    }
}

}  // namespace
