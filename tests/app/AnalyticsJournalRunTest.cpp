#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "app/AppOptions.h"
#include "app/GameLoop.h"
#include "platform/engine/AnalyticsJournal.h"
#include "tests/support/TempDir.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

// A short scripted run of the game: what it reported can be followed in the data folder.
TEST(AnalyticsJournalRunTest, AScriptedRunLeavesItsReportsInTheDataFolder) {
    const test::TempDir dataDir("zbgame-journal");
    app::AppOptions options;
    options.contentDir = test::World::DataPath("../../content");
    options.dataDir = dataDir.String();
    options.autoplay = true;
    options.seed = 3;
    options.seconds = 20.f;
    ASSERT_EQ(app::RunGame(options, false), 0);

    const auto lines = engine::AnalyticsJournal::Read(dataDir / "analytics.jsonl");
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> firebase, plinquo;
    double time = 0;
    for (const auto& l : lines) {
        EXPECT_GE(l.time, time) << l.name;  // in the order reported
        time = l.time;
        if (l.sink == "firebase") firebase.push_back(l.name);
        if (l.sink == "plinquo") plinquo.push_back(l.name);
        EXPECT_TRUE(l.parameters.is_object()) << l.name;
    }
    // The boot's reports, in order: the start-up report and the two start events wait for the
    // kit and go out once it is initialized; then the ads step's consent events and the loads
    // (Firebase's comes from its worker thread, so where it falls among them varies).
    ASSERT_GE(firebase.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(firebase.begin(), firebase.begin() + 7),
              (std::vector<std::string>{"engine_load", "engine_load", "engine_load", "engine_load",
                                        "subsystem_load", "first_game_start", "game_start"}));
    EXPECT_NE(std::find(firebase.begin(), firebase.end(), "consent_init"), firebase.end());
    ASSERT_GE(plinquo.size(), 2u);
    EXPECT_EQ(plinquo[0], "app_start");
    EXPECT_EQ(plinquo[1], "game_start");
    const auto start = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.sink == "firebase" && l.name == "game_start";
    });
    ASSERT_NE(start, lines.end());
    std::vector<std::string> keys;
    for (auto it = start->parameters.begin(); it != start->parameters.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"initial_config_version", "current_config_version",
                                              "main_level_num", "session_event_id", "session_id", "adjust_id",
                                              "ua_campaign_type", "time_since_start", "ombrakit_version",
                                              "local_config", "ombrakit_build_id"}));
    EXPECT_EQ(start->parameters["session_event_id"], 1);
}

}  // namespace
