// zbgame --autoplay over the game's own content: the scripted player meets the revive dialog after
// fails past a level's first stage, takes or declines it, and counts both in its log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameLoop.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

// The log of one scripted run, line by line.
std::vector<std::string> ScriptedRunLog(uint32_t seed, int levels) {
    std::string tmpl = (fs::temp_directory_path() / "zbgame-revives-XXXXXX").string();
    const fs::path dataDir = ::mkdtemp(tmpl.data());
    app::AppOptions options;
    options.contentDir = test::World::DataPath("../../content");
    options.dataDir = dataDir.string();
    options.autoplay = true;
    options.seed = seed;
    options.levels = levels;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunGame(options, false), 0);
    std::istringstream log(::testing::internal::GetCapturedStderr());
    fs::remove_all(dataDir);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
}

bool Has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

TEST(ScriptedRunRevivesTest, FailsPastTheFirstStageOfferAReviveThatIsTakenOrDeclined) {
    int taken = 0, declined = 0;
    for (uint32_t seed : {4u, 9u}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> lines = ScriptedRunLog(seed, 5);
        const std::regex press(R"(\[autoplay\] (take|decline) the revive \((\d+) taken, (\d+) declined\))");
        std::string fail;  // the last "Stage N failed" line, until the level goes on or restarts
        int runTaken = 0, runDeclined = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.rfind("Stage ", 0) == 0 && Has(line, " failed")) fail = line;
            std::smatch m;
            if (!std::regex_search(line, m, press)) continue;
            ASSERT_FALSE(fail.empty()) << line;
            EXPECT_FALSE(Has(fail, "(no revive)")) << fail;
            const bool take = m[1] == "take";
            (take ? runTaken : runDeclined) += 1;
            EXPECT_EQ(std::stoi(m[2]), runTaken) << line;
            EXPECT_EQ(std::stoi(m[3]), runDeclined) << line;
            // What follows the answer: the failed stage revived, or the level started again.
            const std::string revived = fail.substr(0, fail.find(" failed")) + " revived";
            std::string outcome;
            for (size_t j = i + 1; j < lines.size() && outcome.empty(); ++j)
                if (lines[j] == revived || Has(lines[j], " restarted")) outcome = lines[j];
            EXPECT_EQ(outcome == revived, take) << line << " -> " << outcome;
            EXPECT_FALSE(outcome.empty()) << line;
            fail.clear();
        }
        // A fail on a level's first stage restarts the level without a dialog.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!Has(lines[i], " failed (no revive)")) continue;
            for (size_t j = i + 1; j < lines.size() && !Has(lines[j], " restarted"); ++j)
                EXPECT_FALSE(std::regex_search(lines[j], press)) << lines[j];
        }
        taken += runTaken;
        declined += runDeclined;
    }
    EXPECT_GE(taken, 1);
    EXPECT_GE(declined, 1);
}

}  // namespace
