// The terminal front end on the game's own content, stepped as zbgame's loop steps it: a fail past
// the first stage shows the revive dialog with its countdown, and what the player types answers it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "app/ScriptedPlayer.h"
#include "app/TerminalFrontEnd.h"
#include "game/GameTypes.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiTextRenderer.h"
#include "tests/support/World.h"

namespace {

struct ReviveCase {
    const char* name;
    const char* answer;  // the label of the button typed (a pattern), or null: the countdown runs out
    bool revives;
};

class TerminalReviveTest : public ::testing::TestWithParam<ReviveCase> {
protected:
    TerminalReviveTest() : world(Options()) {
        game::RegisterTypes(world.rt().Types());
        game::RegisterStartup(world.rt());
        world.rt().Boot("");  // the loader, its consent prompt and then the first level, as zbgame starts
        out = open_memstream(&buffer, &length);
        EXPECT_EQ(::pipe(input), 0);
    }
    ~TerminalReviveTest() override {
        std::fclose(out);
        std::free(buffer);
        ::close(input[0]);
        ::close(input[1]);
        engine::Time::SetTimeScale(1);
    }
    static test::WorldOptions Options() {
        test::WorldOptions o;
        o.contentDir = test::World::DataPath("../../content");
        o.developmentMode = false;  // as zbgame runs without --dev
        return o;
    }
    std::string Printed() {
        std::fflush(out);
        return std::string(buffer, length);
    }
    // The screens printed so far, each with the real time it came at.
    struct Shown {
        double at;
        std::string screen;
    };
    // One frame as the loop runs it: the game, then the front end.
    void Frame(app::TerminalFrontEnd& terminal, std::vector<Shown>& shown) {
        const size_t before = Printed().size();
        world.Step();
        terminal.AfterFrame();
        const std::string now = Printed();
        if (now.size() > before) shown.push_back({world.rt().GetClock().unscaledTime, now.substr(before)});
    }

    test::World world;
    std::FILE* out = nullptr;
    char* buffer = nullptr;
    size_t length = 0;
    int input[2] = {-1, -1};
};

// The number a printed screen gives the button whose label matches.
int NumberOf(const std::string& screen, const std::string& label) {
    std::smatch m;
    const std::regex line("\\[(\\d+)\\] button \"" + label + "\"");
    return std::regex_search(screen, m, line) ? std::stoi(m[1]) : -1;
}

TEST_P(TerminalReviveTest, TheReviveDialogShowsItsCountdownAndTakesTheTypedAnswer) {
    const ReviveCase& c = GetParam();
    // A player picking at random (on this seed) soon fails past a level's first stage, where a revive is
    // offered.
    app::TerminalFrontEnd terminal(world.rt(), out, input[0]);
    app::ScriptedPlayer::Options options;
    options.seed = 1;
    options.wrongChance = 1;
    app::ScriptedPlayer player(world.rt(), options);
    ui::UiTextRenderer look;
    std::vector<Shown> shown;
    // The player's hands get the level to the dialog; from there only the terminal plays.
    ASSERT_TRUE(world.RunUntil(
        [&] {
            terminal.AfterFrame();
            if (look.Render().find("\"Keep going?\"") != std::string::npos) return true;
            player.AfterFrame();
            return false;
        },
        600))
        << Printed();
    ASSERT_EQ(player.RevivesTaken() + player.RevivesDeclined(), 0);
    std::string failed;
    for (const auto& line : world.Logs())
        if (line.rfind("Stage ", 0) == 0 && line.find(" failed") != std::string::npos) failed = line;
    EXPECT_EQ(failed.find("(no revive)"), std::string::npos) << failed;
    world.ClearLogs();
    const double shownFrom = world.rt().GetClock().unscaledTime;
    while (world.rt().GetClock().unscaledTime - shownFrom < 2.6) Frame(terminal, shown);

    // Printed once it holds still, then again as the countdown goes down, at most once a second.
    std::vector<Shown> dialog;
    for (const auto& s : shown)
        if (s.screen.find("\"Keep going?\"") != std::string::npos) dialog.push_back(s);
    ASSERT_GE(dialog.size(), 3u) << Printed();
    EXPECT_LT(dialog[0].at - shownFrom, 1.0);
    const std::regex count("\\n +\"(\\d)\"\\n");
    int last = 6;
    for (size_t i = 0; i < dialog.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(dialog[i].screen, m, count)) << dialog[i].screen;
        EXPECT_LT(std::stoi(m[1]), last) << dialog[i].screen;
        last = std::stoi(m[1]);
        EXPECT_NE(dialog[i].screen.find(" fill 0."), std::string::npos) << dialog[i].screen;
        if (i > 0) {
            EXPECT_GE(dialog[i].at - dialog[i - 1].at, 0.99);
        }
    }
    const std::string screen = dialog.back().screen;
    EXPECT_TRUE(std::regex_search(
        screen, std::regex("\n  progress: level \\d+, stage \\d+ of \\d+ failed, next level")))
        << screen;
    EXPECT_EQ(screen.find("segment_middle"), std::string::npos) << screen;

    const auto restarted = [&] { return world.HasLogContaining(" restarted"); };
    const auto revived = [&] { return world.HasLogContaining(" revived"); };
    if (c.answer) {
        const int number = NumberOf(screen, c.answer);
        ASSERT_GT(number, 0) << screen;
        EXPECT_EQ(terminal.Command(std::to_string(number)), "");
    }
    ASSERT_TRUE(world.RunUntil(
        [&] {
            terminal.AfterFrame();
            return restarted() || revived();
        },
        c.answer ? 1.f : 4.f))
        << Printed();
    EXPECT_EQ(revived(), c.revives) << failed;
    EXPECT_EQ(restarted(), !c.revives);
    if (c.revives) {
        // "Stage N revived" for the stage that failed.
        const std::string stage = failed.substr(0, failed.find(" failed"));
        EXPECT_TRUE(world.HasLog(stage + " revived")) << failed;
    }
    auto exceptions = world.Logs(engine::LogType::Exception);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

INSTANTIATE_TEST_SUITE_P(Answers, TerminalReviveTest,
                         ::testing::Values(ReviveCase{"Revive", "Save \\w+", true},
                                           ReviveCase{"Decline", "No thanks", false},
                                           ReviveCase{"TimeOut", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
