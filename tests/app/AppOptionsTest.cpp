/*
 * Checks how command-line arguments become options, and how the data folder and the log file are
 * opened or refused. Each test gets a fresh temporary folder with a minimal content folder in it;
 * Parse passes that folder ahead of the test's own arguments, and ErrorOf turns a refusal into
 * text. Messages are compared in full, so a change of wording in the options code has to be made
 * here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameLoop.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A content folder (only its build list), removed at the end.
class AppOptionsTest : public ::testing::Test {
protected:
    // The folder has to exist first, since an ofstream creates a file but not its parent folders.
    // The stream is a temporary, so the list is flushed and closed before a test body reads it.
    AppOptionsTest() {
        fs::create_directories(content / "Scenes");
        std::ofstream(content / "Scenes" / "BuildSettings.json")
            << R"({"scenes": ["Scenes/Loader", "Scenes/Lobby"]})";
    }
    // Takes the arguments by value because argv needs writable characters. The pointers are
    // collected only after the insert, which could move the strings, and args outlives the call.
    // The fixture's --content comes first, so a test that passes its own relies on the later one
    // winning.
    app::AppOptions Parse(std::vector<std::string> args) {
        args.insert(args.begin(), {"zbgame", "--content", content.string()});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return app::ParseOptions(static_cast<int>(argv.size()), argv.data());
    }
    // Only invalid_argument counts as a refusal; another exception type escapes and fails the
    // test. Accepted input gives a marker that equals no expected message, so the comparison fails
    // visibly.
    std::string ErrorOf(const std::vector<std::string>& args) {
        try {
            Parse(args);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "<accepted>";
    }

    // Declared before content, whose initializer uses it: members are built in order of
    // declaration.
    const test::TempDir root{"zb-app-options"};
    fs::path content = root / "content";
};

TEST_F(AppOptionsTest, NumbersAreTakenOnlyWhenWrittenPlainlyAndInRange) {
    // The seed is the largest 32-bit unsigned value, 2^32 - 1. An exponent is fine for seconds,
    // where 2.5e1 gives 25, but not for whole numbers.
    const app::AppOptions o = Parse({"--seed", "4294967295", "--levels", "3", "--seconds", "2.5e1"});
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.levels, 3);
    EXPECT_EQ(o.seconds, 25.f);
    // Both ends of the range, 0 and 86400, are themselves accepted.
    EXPECT_EQ(Parse({"--seconds", "86400"}).seconds, 86400.f);
    EXPECT_EQ(Parse({"--seconds", "0"}).seconds, 0.f);

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Form is judged before range. For whole numbers 1e20 is already malformed, while for seconds
    // 1e40 is well formed and merely too large. A minus sign is a matter of form, so -1 is "not a
    // number" rather than out of range. The value is echoed untrimmed, hence the two spaces before
    // 5.
    const Case cases[] = {
        {{"--seed", "-1"}, "--seed: not a whole number: -1"},
        {{"--seed", "1e20"}, "--seed: not a whole number: 1e20"},
        {{"--seed", "nan"}, "--seed: not a whole number: nan"},
        {{"--seed", "2.7"}, "--seed: not a whole number: 2.7"},
        {{"--seed", "0x10"}, "--seed: not a whole number: 0x10"},
        {{"--seed", " 5"}, "--seed: not a whole number:  5"},
        {{"--seed", ""}, "--seed: not a whole number: "},
        {{"--seed", "4294967296"}, "--seed: out of range (0 to 4294967295): 4294967296"},
        {{"--levels", "1e20"}, "--levels: not a whole number: 1e20"},
        {{"--levels", "2147483648"}, "--levels: out of range (0 to 2147483647): 2147483648"},
        {{"--seconds", "nan"}, "--seconds: not a number: nan"},
        {{"--seconds", "inf"}, "--seconds: not a number: inf"},
        {{"--seconds", "1e40"}, "--seconds: out of range (0 to 86400): 1e40"},
        {{"--seconds", "86401"}, "--seconds: out of range (0 to 86400): 86401"},
        {{"--seconds", "-1"}, "--seconds: not a number: -1"},
        {{"--seconds", "0x10"}, "--seconds: not a number: 0x10"},
        {{"--seconds", " 0.5"}, "--seconds: not a number:  0.5"},
        {{"--seconds", "1e"}, "--seconds: not a number: 1e"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--data-dir", ""}, "--data-dir: needs a folder, not an empty name"},
        {{"--fast"}, "unknown option --fast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(ErrorOf(c.args), c.error);
    }
}

TEST_F(AppOptionsTest, TheContentFolderMustHoldABuildList) {
    EXPECT_EQ(Parse({}).contentDir, content.string());
    const fs::path file = root / "file";
    std::ofstream(file) << "x";
    fs::create_directories(root / "empty");
    // Three ways to fail with one message: no such path, a regular file, and a folder without the
    // build list.
    for (const fs::path& bad : {root / "missing", file, root / "empty"}) {
        SCOPED_TRACE(bad.string());
        EXPECT_EQ(
            ErrorOf({"--content", bad.string()}),
            "--content: " + bad.string() + " is not a content folder (it has no Scenes/BuildSettings.json)");
    }
}

TEST_F(AppOptionsTest, OnlyScenesOfTheBuildListCanBeOpened) {
    // A scene may be given with or without its folder and extension, and the option keeps the
    // spelling it was given.
    for (const std::string scene : {"Lobby", "Scenes/Lobby", "Scenes/Lobby.json", "Loader"}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(Parse({"--dev", "--scene", scene}).scene, scene);
    }
    // BuildSettings does exist as a file in Scenes, but only membership of the list counts.
    // Matching is case-sensitive, and paths that climb out or start at the root are refused.
    for (const std::string scene : {"NoSuchScene", "BuildSettings", "Scenes/BuildSettings", "../Scenes/Lobby",
                                    "/tmp/Lobby", "lobby", "Scenes/"}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(ErrorOf({"--dev", "--scene", scene}),
                  "--scene: " + scene + " is not a scene of the build list; the scenes are: Loader, Lobby");
    }
    // Opening the stream truncates the old list. The next parse sees the empty one, so the list is
    // read afresh each time.
    std::ofstream(content / "Scenes" / "BuildSettings.json") << R"({"scenes": []})";
    EXPECT_EQ(ErrorOf({"--dev", "--scene", "Lobby"}),
              "--scene: Lobby is not a scene of the build list; the scenes are: (none)");
}

TEST_F(AppOptionsTest, ADataFolderThatCannotBeUsedIsAUsageError) {
    const fs::path file = root / "file";
    std::ofstream(file) << "x";
    // Neither "new" nor "data" exists yet, so the parent has to be created as well.
    const fs::path made = root / "new" / "data";
    EXPECT_NO_THROW(app::PrepareDataDir(made.string()));
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_NO_THROW(app::PrepareDataDir(made.string())) << "an existing folder is used as it is";

    struct Case {
        fs::path dir;
        const char* why;
    };
    // A file stands where a folder is needed, first as the last part of the path and then as a
    // parent.
    const Case cases[] = {{file, "Not a directory"}, {file / "sub", "Not a directory"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir.string());
        try {
            app::PrepareDataDir(c.dir.string());
            // Records a failure without leaving the loop, so the second case still runs.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "--data-dir: cannot keep the game's data in " + c.dir.string() + " (" + c.why + ")");
        }
    }
}

TEST_F(AppOptionsTest, ALogFileThatCannotBeOpenedIsSaidOnStandardError) {
    // Opening a directory for writing fails even for the superuser, which a permission bit would
    // not ensure.
    fs::create_directories(root / "zbgame.log");  // a directory where the file belongs
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::OpenLogFile(root / "zbgame.log"), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "zbgame: cannot open the log file " +
                                                            (root / "zbgame.log").string() +
                                                            " (Is a directory); the log is not kept\n");

    // The capture has ended by now. The caller owns the returned handle and closes it.
    std::FILE* ok = app::OpenLogFile(root / "ok.log");
    ASSERT_NE(ok, nullptr);
    std::fclose(ok);
}

}  // namespace
