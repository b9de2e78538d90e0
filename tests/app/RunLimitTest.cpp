// A headless --levels run against a configuration server that is slow to answer: the wait is on
// the wall clock and must not eat the run's simulated limit, and a run cut short by its limit
// says so and fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppOptions.h"
#include "app/GameLoop.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

class RunLimitTest : public ::testing::Test {
protected:
    RunLimitTest() {
        server.Http().Get(".*", [this](const httplib::Request&, httplib::Response& res) {
            server.WaitMs(1500);
            res.status = 503;
        });
        server.Start();
        std::string tmpl = (fs::temp_directory_path() / "zbgame-limit-XXXXXX").string();
        dataDir = ::mkdtemp(tmpl.data());
        std::ofstream(dataDir / "OmbrakitSettings.json")
            << R"({"config": {"android": {"googlePlay": {"plinquoServerUrl": ")" << server.Url("")
            << R"(", "plinquoAppToken": "t"}}}})";
        options.contentDir = test::World::DataPath("../../content");
        options.dataDir = dataDir.string();
        options.autoplay = true;
        options.seed = 3;
    }
    ~RunLimitTest() override {
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }

    int Run(std::string& errors) {
        ::testing::internal::CaptureStderr();
        const int code = app::RunGame(options, false);
        errors = ::testing::internal::GetCapturedStderr();
        return code;
    }

    test::LoopbackServer server;
    fs::path dataDir;
    app::AppOptions options;
};

TEST_F(RunLimitTest, WaitingOnASlowServerDoesNotUseUpTheLevelsRun) {
    options.levels = 1;
    std::string errors;
    EXPECT_EQ(Run(errors), 0);
    EXPECT_FALSE(server.Requests().empty()) << "the server was asked";
    EXPECT_THAT(errors, HasSubstr("[autoplay] level completed (1)"));
    EXPECT_THAT(errors, Not(HasSubstr("stopped at the limit")));
}

TEST_F(RunLimitTest, ARunCutShortByItsLimitSaysSoAndFails) {
    options.levels = 3;
    options.seconds = 1.f;
    std::string errors;
    EXPECT_EQ(Run(errors), 1);
    EXPECT_THAT(errors,
                EndsWith("zbgame: stopped at the limit of 1 simulated seconds with 0 of 3 levels played\n"));

    options.levels = -1;  // a run of so many seconds only, without levels to reach, ends well
    EXPECT_EQ(Run(errors), 0);
    EXPECT_THAT(errors, EndsWith("zbgame: stopped at the limit of 1 simulated seconds\n"));
}

}  // namespace
